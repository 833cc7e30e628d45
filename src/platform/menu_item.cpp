/*
 * Keeps a menu entry's caption and flags in its own fields and writes them through to a QAction,
 * so Qt's changes to the action do not alter them. The item is a child of its action under a fixed
 * object name, which is how Of gets from an action back to its item. A pick arrives through
 * OnTriggered, which restores the mark before it runs the handler.
 */
#include "platform/menu_item.h"

#include <QAction>

MenuItem::MenuItem(QAction* action, Handler handler)
    : QObject(action), action_(action), handler_(std::move(handler)), caption_(action->text()),
      checked_(action->isChecked()), enabled_(action->isEnabled()), visible_(action->isVisible())
{
    setObjectName(QStringLiteral("_marvane_menu_item"));
    if (caption_ == QLatin1String("-"))
        action_->setSeparator(true);
    MirrorCheck();
    connect(action_, &QAction::triggered, this, &MenuItem::OnTriggered);
}

MenuItem* MenuItem::Of(const QAction* action)
{
    return action ? action->findChild<MenuItem*>(QStringLiteral("_marvane_menu_item"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

MenuItem* MenuItem::Find(const QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    // findChildren does not include the root itself, so an action passed as root is checked first.
    if (const auto* self = qobject_cast<const QAction*>(root); self && self->objectName() == name)
        return Of(self);
    const QList<QAction*> actions = root->findChildren<QAction*>(name);
    for (const QAction* a : actions)
        if (MenuItem* item = Of(a))
            return item;
    return nullptr;
}

QString MenuItem::name() const { return action_->objectName(); }

void MenuItem::setCaption(const QString& caption)
{
    const bool wasSeparatorCaption = caption_ == QLatin1String("-");
    caption_ = caption;
    if (caption == QLatin1String("-"))
        action_->setSeparator(true);
    else if (wasSeparatorCaption)
        action_->setSeparator(false);
    action_->setText(caption);
}

void MenuItem::MirrorCheck()
{
    // Only a marked item is checkable: Qt would otherwise draw an empty box beside every item.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
}

void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    MirrorCheck();
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void MenuItem::setVisible(bool visible)
{
    visible_ = visible;
    action_->setVisible(visible);
    // Showing or hiding can change the action's enabled state in Qt, so the stored flag is applied
    // again.
    action_->setEnabled(enabled_);
}

void MenuItem::click()
{
    if (handler_)
        handler_();
}

void MenuItem::OnTriggered()
{
    // Qt has already flipped the mark of a checkable action; the mark is the handler's business.
    MirrorCheck();
    if (enabled_ && visible_)
        click();
}
