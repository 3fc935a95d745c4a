#pragma once

#include <QDialog>

#include <functional>
#include <string>

// "About PR-K7T". Typing the maker-reserve access code while it is open asks to switch
// that mode on: each key that is the next letter of the code counts; a wrong key does
// not reset the count and keeps its usual meaning (Enter and Escape still close).
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    CAboutDialog(std::string accessCode, std::function<void()> activate, QWidget* parent = nullptr);
    ~CAboutDialog() override;

    int Matched() const { return m_matched; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::string m_code;
    std::function<void()> m_activate;
    int m_matched = 0;
    bool m_activated = false;
};
