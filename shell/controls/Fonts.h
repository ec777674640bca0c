#pragma once

#include <QString>

// The window's texts (links and tile numbers) are set in "Segoe UI", the
// family the game was laid out with. Where that family is missing (any Linux
// desktop), a humanist sans of nearly the same widths stands in, so the links
// keep their places and the numbers their look.
inline const QString InterfaceFontFamily = QStringLiteral("Segoe UI");

// To be called once at program start, before any text is laid out.
void RegisterFontSubstitutes();
