#include "platform/qt/qt_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {
namespace {

struct Choice {
    QMessageBox::StandardButton button;
    Answer answer;
};

std::vector<Choice> choicesOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return {{QMessageBox::Ok, Answer::Ok}};
        case MessageButtons::YesNo: return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        case MessageButtons::YesNoCancel:
            return {
                {QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return QMessageBox::NoIcon;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Answer QtMessageBoxes::show(const MessageBoxRequest& request) {
    QMessageBox box(iconOf(request.icon), toQt(request.caption), withPlainLineBreaks(request.text),
                    QMessageBox::NoButton, owners_.find(request.owner));
    box.setTextFormat(Qt::PlainText);
    auto choices = choicesOf(request.buttons);
    std::vector<QPushButton*> buttons;
    for (const auto& choice : choices) buttons.push_back(box.addButton(choice.button));
    auto preferred = static_cast<std::size_t>(request.defaultButton);
    box.setDefaultButton(buttons[preferred < buttons.size() ? preferred : 0]);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return choices[i].answer;
    return request.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
}

}  // namespace lumora::platform::qt
