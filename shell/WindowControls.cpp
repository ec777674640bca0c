#include "WindowControls.h"

#include "ControlsDialog.h"
#include "LinkLabel.h"
#include "ZumbrelMainUnit.h"

#include <QSettings>

namespace {

constexpr int ControlsLinkLeft = 336;
constexpr int LinkTop = 8;

}  // namespace

TWindowControls::TWindowControls(TZumbrelForm& form, QSettings& settings)
    : QObject(&form), FForm(form), FSettings(settings)
{
    AskForMap = [this](TInputMap& map) {
        TControlsDialog dialog(map, &FForm);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        map = dialog.Map();
        return true;
    };
    form.Controls = TInputMap::Load(settings);
    ControlsLink = new TLinkLabel(QStringLiteral("Controls"), ControlsLinkLeft, LinkTop, form.Control(QStringLiteral("Levels")));
    ControlsLink->show();
    connect(ControlsLink, &TLinkLabel::clicked, this, &TWindowControls::ControlsLinkClick);
}

// Keys held under the old map would be let go under a key that no longer
// means anything, so the keyboard starts afresh.
void TWindowControls::ControlsLinkClick()
{
    TInputMap map = FForm.Controls;
    if (!AskForMap(map))
        return;
    FForm.KeyFeed.LetGoAll();
    FForm.Controls = map;
    map.Save(FSettings);
}
