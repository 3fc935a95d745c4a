/*
 * Adds a Language submenu to the View menu, which it finds as the menu holding the status bar
 * action. Every entry is checkable within one exclusive action group. Choosing an entry writes its
 * code to the profile. When that code differs from the one read at setup, the user is told the
 * change waits for a restart.
 */
#include "app/LanguageMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "app/CommandRouter.h"
#include "app/Translations.h"
#include "document/CommandIds.h"
#include "platform/Settings.h"
#include "platform/UiServices.h"

namespace k7t {

void AddLanguageMenu(CommandRouter& router, Profile& profile, UiServices& ui)
{
    // The View menu is the one that holds the status bar switch.
    QAction* statusBar = router.Action(cmd::ViewStatusBar);
    QMenu* view = nullptr;
    // An action's associated objects include the menus it was added to. If there is no status bar
    // action, or no menu holds it, no Language menu is added.
    for (QObject* owner : statusBar ? statusBar->associatedObjects() : QList<QObject*>{}) {
        if ((view = qobject_cast<QMenu*>(owner)))
            break;
    }
    if (!view)
        return;
    view->addSeparator();
    QMenu* menu = view->addMenu(QCoreApplication::translate("k7t::LanguageMenu", "&Language"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    const QString current = QString::fromStdString(settings::kLanguage.Read(profile));
    const auto add = [&](const QString& text, const QString& code) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(code == current);
        action->setData(code);
        group->addAction(action);
        // `current` is captured by value when the menu is built, so choosing the language already
        // in effect again shows no message, even after other choices.
        QObject::connect(action, &QAction::triggered, menu, [&profile, &ui, code, current] {
            settings::kLanguage.Write(profile, code.toStdString());
            if (code != current) {
                ui.MessageBox(QCoreApplication::translate("k7t::LanguageMenu",
                                                          "The language changes when PR-K7T is started again.")
                                  .toStdString(),
                              mb::Ok | mb::IconInformation);
            }
        });
    };
    // The empty code stands for following the desktop, so this entry is checked when the stored
    // language is empty too.
    add(QCoreApplication::translate("k7t::LanguageMenu", "Follow the Desktop"), QString());
    menu->addSeparator();
    for (const Language& language : Languages())
        add(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
}

}  // namespace k7t
