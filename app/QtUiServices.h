#pragma once

#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/UiServices.h"

class CCloneProgressDialog;
class QWidget;

namespace k7t {

class FrameHost;
class SignalTones;

// The core's user interface on the desktop: message boxes, the status bar's message
// pane, the wait cursor, the progress window, tones and the information window.
class QtUiServices final : public UiServices {
public:
    QtUiServices();
    ~QtUiServices() override;

    // The frame whose status bar, views and tree the services reach; null while none.
    void SetFrame(FrameHost* frame);

    int MessageBox(std::string_view text, unsigned style, std::string_view caption = {}) override;
    // The lines go into the box's details area, which the person unfolds.
    int MessageBoxWithDetails(std::string_view text, unsigned style, const DetailLines& details) override;
    void SetStatusText(std::string_view text) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ProgressBegin(std::string_view caption) override;
    void ProgressSetPos(int percent) override;
    bool ProgressTakeCancel() override;
    void ProgressEnd() override;
    void PumpMessages() override;
    void Beep(int frequencyHz, int durationMs) override;
    void Sleep(int milliseconds) override;
    void UpdateAllViews() override;
    void RebuildTree() override;
    void ShowInformation(std::string_view model, std::string_view comment) override;

    CCloneProgressDialog* Progress() const;
    SignalTones& Tones() const { return *m_tones; }

    // A box that a test answers instead of the person: when set, every message box is
    // handed to it (text, style) and its answer returned without a window.
    using AnswerHook = std::function<int(const std::string& text, unsigned style)>;
    void SetAnswerHook(AnswerHook hook) { m_answerHook = std::move(hook); }

    // The file dialog of a command that reads (`save` false) or writes a file of another
    // kind than clone data; "" when cancelled. A test presets the answer the same way:
    // when set, the hook is asked (save, title) instead of a window.
    QString PromptFilePath(bool save, const QString& title, const QString& filter, const QString& suggested = {});
    // The clone data file dialogs of File > Open and File > Save As, through the same
    // hook. Save As suggests the document's file (or its title when untitled) and gives a
    // name without an extension ".zcf".
    QString PromptOpenPath();
    QString PromptSavePath(const QString& title, const QString& currentPath);
    using FileHook = std::function<QString(bool save, const QString& title)>;
    void SetFileHook(FileHook hook) { m_fileHook = std::move(hook); }

private:
    QWidget* Parent() const;
    int ShowBox(std::string_view text, unsigned style, std::string_view caption, const QString& details);

    FrameHost* m_frame = nullptr;
    QPointer<CCloneProgressDialog> m_progress;
    std::unique_ptr<SignalTones> m_tones;
    AnswerHook m_answerHook;
    FileHook m_fileHook;
    int m_waitDepth = 0;
};

}  // namespace k7t
