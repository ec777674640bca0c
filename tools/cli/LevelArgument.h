#pragma once

#include "PictureCodec.h"

#include <QString>

// A level on the command line: a PNG path, or builtin:N for built-in level N.
TPictureResult LoadLevelArgument(const QString& argument);
