#pragma once

// The play area repaints a few small rectangles a frame. Sent to an X server
// through shared memory, every repaint waits for the server's word that it
// is done, a round trip that wakes the program twice more a frame; through
// the socket a small repaint costs no more than a copy of its pixels. To be
// called before the application is made; a user's own choice is kept.
void PreferSocketRepaints();

// Through the socket, a frame with many moving actors sends about 70 KB of
// pixels. The socket's usual send buffer fills with two or three such frames
// before the server has read them, and every write that finds it full waits,
// an extra wake-up a frame; a buffer for several frames lets the program
// write a frame and sleep. Linux caps the size at net.core.wmem_max, so on a
// system that keeps that at its stock 208 KB nothing changes. To be called
// once the application is made; does nothing on other platforms.
void RoomForRepaintsOnTheDisplaySocket();
