/*
 * Builds the tournament window's menus and their actions from the entries of MainMenuCatalogue, in
 * catalogue order. A menu is created the first time any entry names it, either as the menu the
 * entry goes in or as a submenu, so one QMenu serves both roles. Each action is added to its menu
 * and to the window, and is kept by name for action(). Both action() and menu() throw
 * MissingMenuEntry on an unknown name. The checkable entries are set after the build, so the
 * catalogue must already hold them.
 */
#include "gui/floor/MainMenus.h"

#include "core/floor/MainMenuCatalogue.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QList<QKeySequence> ShortcutsFor(const QString& key)
{
    // An empty key text gives the action no shortcut at all.
    if (key.isEmpty())
        return {};
    const QKeySequence main(key);
    // Key text not starting with F becomes the single sequence as written.
    if (!key.startsWith(u'F'))
        return {main};
    // Only the key of the first combination is kept, so any modifier in the text is dropped before
    // the mixes are added.
    const QKeyCombination base = main[0];
    QList<QKeySequence> keys;
    // Seven mixes: "F5" yields F5, Shift+F5, Alt+F5, Shift+Alt+F5, Ctrl+Shift+F5, Ctrl+Alt+F5 and
    // Ctrl+Shift+Alt+F5, but never Ctrl+F5.
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                       Qt::KeyboardModifiers(Qt::AltModifier), Qt::ShiftModifier | Qt::AltModifier,
                                       Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier,
                                       Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier})
        keys << QKeySequence(QKeyCombination(mods, base.key()));
    return keys;
}

MainMenus::MainMenus(QWidget* window)
    : QObject(window)
{
    setObjectName(QStringLiteral("MainMenus"));
    // mMenus[name] inserts a null slot on first lookup, and the menu is made into it, so
    // aboutToHide is connected once per menu however often the name recurs.
    auto menuNamed = [this, window](const QString& name) {
        QMenu*& m = mMenus[name];
        if (!m) {
            m = new QMenu(window);
            m->setObjectName(name);
            connect(m, &QMenu::aboutToHide, this, &MainMenus::closed);
        }
        return m;
    };
    for (const MenuEntry& e : MainMenuCatalogue()) {
        QMenu* m = menuNamed(e.Menu);
        switch (e.Type) {
        case MenuEntry::Kind::Separator:
            m->addSeparator();
            break;
        case MenuEntry::Kind::SubMenu: {
            QMenu* sub = menuNamed(e.Entry);
            sub->setTitle(e.Caption);
            m->addMenu(sub);
            break;
        }
        case MenuEntry::Kind::Action: {
            auto* a = new QAction(m);
            a->setObjectName(e.Entry);
            // This entry only shows its key after a tab in its caption; it gets no shortcut of its
            // own.
            if (e.Entry == KeyShownOnly) {
                a->setText(e.Caption + u'\t' + e.Key);
            } else {
                a->setText(e.Caption);
                a->setShortcuts(ShortcutsFor(e.Key));
                a->setShortcutContext(Qt::WindowShortcut);
            }
            m->addAction(a);
            // The window holds the action too, so its WindowShortcut fires while every menu is
            // closed.
            window->addAction(a);
            // A repeated entry name replaces the earlier pointer here; the earlier action stays in
            // its menu and the window.
            mActions.insert(e.Entry, a);
            break;
        }
        }
    }
    // Throws MissingMenuEntry if the catalogue has no mnRotate.
    action(QStringLiteral("mnRotate"))->setCheckable(true);
    // Only the popup's entries named mnView... toggle; separators are skipped.
    for (QAction* a : menu(QStringLiteral("mnPopup"))->actions())
        if (!a->isSeparator() && a->objectName().startsWith(QLatin1String("mnView")))
            a->setCheckable(true);

    // Belongs to the window alone: it is in no menu and not in mActions.
    SettingsKey = new QAction(window);
    SettingsKey->setObjectName(QStringLiteral("keySettings"));
    SettingsKey->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    SettingsKey->setShortcutContext(Qt::WindowShortcut);
    window->addAction(SettingsKey);
}

QAction* MainMenus::action(const QString& name) const
{
    // value() gives null for an absent name, which becomes the exception.
    QAction* a = mActions.value(name);
    if (!a)
        throw MissingMenuEntry(name);
    return a;
}

QMenu* MainMenus::menu(const QString& name) const
{
    QMenu* m = mMenus.value(name);
    if (!m)
        throw MissingMenuEntry(name);
    return m;
}

MissingMenuEntry::MissingMenuEntry(const QString& name)
    : std::logic_error(
        QStringLiteral("The tournament window's menus hold nothing named \"%1\".").arg(name).toStdString())
{
}
