#pragma once

// The sine and cosine of an extended-precision angle, exactly as sinl and
// cosl give them. Discs and scissors turn by a fixed step from the same
// start, so a search that replays the same frames over and over asks for the
// same angles again and again, and their argument reduction is the largest
// part of a frame; each thread remembers the last few thousand answers.
struct TSineCosine {
    long double Sine;
    long double Cosine;
};

TSineCosine SineCosineOf(long double angle);
