#pragma once

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <map>
#include <memory>

#include "platform/resource.h"

namespace lumora::platform::qt {

// The dialog widget: Escape and the close box ask for Cancel instead of closing by themselves.
class QtDialogWidget final : public QDialog {
public:
    using QDialog::QDialog;
    std::function<void()> cancelRequested;
    void reject() override {
        if (cancelRequested) cancelRequested();
    }
};

struct BuiltDialog {
    std::unique_ptr<QtDialogWidget> widget;
    std::map<ControlId, QWidget*> controls;  // every control that has an id
    std::map<ControlId, QPushButton*> buttons;
};

// Converts dialog units with the metrics of the dialog's font: horizontally a quarter of the
// average width of the letters (times `stretch`), vertically an eighth of the font's height.
struct DialogUnits {
    int baseWidth;
    int baseHeight;
    double stretch = 1.0;
    QRect toPixels(const DialogRect& rect) const;
};
DialogUnits dialogUnitsOf(const QFont& font);

// The units of one dialog: those of its font, stretched across where the font's metrics need it,
// so that every edit field holds the widest text it can take (its length limit in the widest
// character of a number) and the frame's title bar shows the whole caption.
DialogUnits dialogUnitsFor(const DialogTemplate& resource, const QFont& font);

// Widgets for a dialog resource. Each control with an id gets the id as its object name and
// in the property "controlId". `icons` supplies the icon controls.
BuiltDialog buildDialog(const DialogTemplate& resource, QWidget* owner, const ResourceCatalog& icons);

}  // namespace lumora::platform::qt
