#include "platform/qt/qt_dialog_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

#include "platform/qt/qt_icon.h"
#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {
namespace {

QWidget* makeLabel(const ControlTemplate& control, QWidget& dialog) {
    auto* label = new QLabel(toQt(control.text), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* makeLine(const ControlTemplate& control, QWidget& dialog) {
    auto* line = new QFrame(&dialog);
    line->setFrameShape(control.rect.width >= control.rect.height ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* makeIcon(const ControlTemplate& control, QWidget& dialog, const ResourceCatalog& icons) {
    auto* label = new QLabel(&dialog);
    if (const IconTemplate* icon = findIcon(icons, control.text)) label->setPixmap(pixmapOf(*icon));
    return label;
}

QPushButton* makeButton(const ControlTemplate& control, QWidget& dialog) {
    auto* button = new QPushButton(toQt(control.text), &dialog);
    bool isDefault = control.kind == ControlKind::DefaultButton;
    button->setAutoDefault(isDefault);  // Enter presses the default button wherever the focus is
    button->setDefault(isDefault);
    return button;
}

QWidget* makeEdit(const ControlTemplate& control, QWidget& dialog) {
    auto* edit = new QLineEdit(&dialog);
    if (control.maxLength > 0) edit->setMaxLength(static_cast<int>(control.maxLength));
    edit->setText(toQt(control.text));
    return edit;
}

QWidget* makeControl(const ControlTemplate& control, QWidget& dialog, const ResourceCatalog& icons) {
    switch (control.kind) {
        case ControlKind::Edit: return makeEdit(control, dialog);
        case ControlKind::Button:
        case ControlKind::DefaultButton: return makeButton(control, dialog);
        case ControlKind::CheckBox: return new QCheckBox(toQt(control.text), &dialog);
        case ControlKind::Text: return makeLabel(control, dialog);
        case ControlKind::EtchedLine: return makeLine(control, dialog);
        case ControlKind::Icon: return makeIcon(control, dialog, icons);
    }
    return makeLabel(control, dialog);
}

// The pixels an edit field needs for `length` characters of a number: the widest such character,
// with the field's frame and the margins the line edit keeps around its text.
int editWidthFor(std::size_t length, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QChar c : QStringLiteral("0123456789.+-Ee")) widest = std::max(widest, metrics.horizontalAdvance(c));
    QLineEdit edit;
    edit.setFont(font);
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    const QMargins margins = edit.textMargins() + edit.contentsMargins();
    constexpr int lineEditMargin = 2;  // the line edit's own space each side of its text
    return widest * static_cast<int>(length) + 2 * (frame + lineEditMargin) + margins.left() + margins.right() + 1;
}

// The width the title bar needs for `caption`: the text in the bold face window managers use,
// centred between the icon on one side and up to three boxes on the other.
int captionWidthFor(std::string_view caption, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    constexpr int boxes = 3;
    return metrics.horizontalAdvance(toQt(caption)) + 2 * boxes * (metrics.height() + 4);
}

}  // namespace

QRect DialogUnits::toPixels(const DialogRect& rect) const {
    auto x = [this](int units) { return static_cast<int>(units * baseWidth * stretch / 4); };
    auto y = [this](int units) { return units * baseHeight / 8; };
    return QRect(x(rect.x), y(rect.y), std::max(x(rect.width), 1), std::max(y(rect.height), 1));
}

DialogUnits dialogUnitsOf(const QFont& font) {
    QFontMetrics metrics(font);
    int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

DialogUnits dialogUnitsFor(const DialogTemplate& resource, const QFont& font) {
    DialogUnits units = dialogUnitsOf(font);
    const auto stretchFor = [&units](int needed, int dialogUnits) {
        const int has = units.toPixels({0, 0, dialogUnits, 0}).width();
        return has > 0 ? static_cast<double>(needed) / has : 1.0;
    };
    double stretch = std::max(1.0, stretchFor(captionWidthFor(resource.caption, font), resource.width));
    for (const ControlTemplate& control : resource.controls)
        if (control.kind == ControlKind::Edit && control.maxLength > 0)
            stretch = std::max(stretch, stretchFor(editWidthFor(control.maxLength, font), control.rect.width));
    units.stretch = stretch;
    return units;
}

BuiltDialog buildDialog(const DialogTemplate& resource, QWidget* owner, const ResourceCatalog& icons) {
    BuiltDialog built{std::make_unique<QtDialogWidget>(owner), {}, {}};
    QtDialogWidget& dialog = *built.widget;
    dialog.setWindowTitle(toQt(resource.caption));
    const DialogUnits units = dialogUnitsFor(resource, dialog.font());
    dialog.setFixedSize(units.toPixels({0, 0, resource.width, resource.height}).size());
    for (const auto& control : resource.controls) {
        QWidget* widget = makeControl(control, dialog, icons);
        widget->setGeometry(units.toPixels(control.rect));
        if (control.id == noControlId) continue;
        widget->setObjectName(QString::number(control.id));
        widget->setProperty("controlId", control.id);
        built.controls[control.id] = widget;
        if (isButton(control.kind)) built.buttons[control.id] = static_cast<QPushButton*>(widget);
    }
    return built;
}

}  // namespace lumora::platform::qt
