#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "model/CNode.h"

namespace k7t::test {

// The offscreen platform warns about every window feature it lacks (raise, grabbing the
// keyboard, size hints); those warnings say nothing about the code under test.
inline void QuietOffscreenWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
            return;
        previous(type, context, text);
    });
}

namespace detail {

// Each retry holds the answer, never itself: a function that captured its own shared
// pointer would keep itself alive for good.
inline void AnswerModal(const std::shared_ptr<const std::function<void(QWidget*)>>& answer, int tries)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        modal = QApplication::activePopupWidget();
    if (modal) {
        QPointer<QWidget> open(modal);
        (*answer)(modal);
        // A failed check returns early: never leave a test waiting on an open window.
        if (open && open->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(open.data()))
                dialog->reject();
            else
                open->close();
        }
    } else if (tries < 200) {
        QTimer::singleShot(5, [answer, tries] { AnswerModal(answer, tries + 1); });
    }
}

}  // namespace detail

// Runs `answer` on the next modal window as soon as it shows (a dialog's exec() or a
// menu's popup), so that a test can fill it in and close it.
inline void WhenModal(std::function<void(QWidget*)> answer)
{
    auto shared = std::make_shared<const std::function<void(QWidget*)>>(std::move(answer));
    QTimer::singleShot(0, [shared] { detail::AnswerModal(shared, 0); });
}

inline CNode* Node(CNode* root, std::initializer_list<std::string_view> path)
{
    return root->GetPath(path);
}

inline void SetValue(CNode* root, std::initializer_list<std::string_view> path, int value)
{
    if (CNode* node = root->GetPath(path))
        node->SetValue(value);
}

inline int Value(CNode* root, std::initializer_list<std::string_view> path)
{
    const CNode* node = root->GetPath(path);
    return node ? node->GetValue() : -999;
}

}  // namespace k7t::test
