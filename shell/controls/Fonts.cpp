#include "Fonts.h"

#include <QFont>

namespace {

const QString StandInFamily = QStringLiteral("Open Sans");

}  // namespace

void RegisterFontSubstitutes()
{
    QFont::insertSubstitution(InterfaceFontFamily, StandInFamily);
}
