#pragma once
// A menu item with the old forms engine's behaviour over a QAction: caption (with its & mnemonic),
// check mark, enabled and visible are separate flags, mirrored into the action. Qt disables a hidden
// action and flips a checkable action's mark before it triggers; here the mark changes only when code
// sets it, and hiding leaves the enabled flag alone.
//
// The handler is a plain function. click() runs it whatever the item's state, as buttons and grid keys
// do; a pick from the menu or the shortcut reaches it only while the item is enabled and visible (Qt
// also drops the shortcut while a menu above it is hidden or disabled). A caption "-" makes the item a
// separator.

#include <QObject>
#include <QString>
#include <functional>

class QAction;

class MenuItem final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    // Owned by the action; the action's object name is the item's name.
    explicit MenuItem(QAction* action, Handler handler = {});

    static MenuItem* Of(const QAction* action);
    // The item whose action has that object name, anywhere below root; nullptr if none.
    static MenuItem* Find(const QObject* root, const QString& name);

    QAction* action() const { return action_; }
    QString name() const;

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Runs the handler, whatever the state.
    void click();

private:
    void OnTriggered();
    void MirrorCheck();

    QAction* action_;
    Handler handler_;
    QString caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};
