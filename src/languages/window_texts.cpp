#include "languages/window_texts.h"

#include "languages/language.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace Languages {

TextSetter WindowTextSetter(QWidget& window)
{
    QPointer<QWidget> target(&window);
    return [target](const QString& name, const QString& text) {
        if (!target)
            return false;
        if (name == target->objectName()) {
            target->setWindowTitle(text);
            return true;
        }
        static const QString toolTip = QStringLiteral(".ToolTipText");
        if (name.endsWith(toolTip)) {
            QWidget* control = target->findChild<QWidget*>(name.chopped(toolTip.size()));
            if (control)
                control->setToolTip(text);
            return control != nullptr;
        }
        QWidget* control = target->findChild<QWidget*>(name);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(text);
        else
            return false;
        return true;
    };
}

QStringList ApplyWindowTexts(QWidget& window, TextTable table, int language)
{
    return ApplyTexts(table, language, WindowTextSetter(window));
}

int CurrentLanguageIndex() { return IndexOfLanguage(Language); }

} // namespace Languages
