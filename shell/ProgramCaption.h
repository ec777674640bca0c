#pragma once

#include <QString>

// The program's name as its window and its messages show it.
inline const QString ProgramCaption = QStringLiteral("Zumbrel");
