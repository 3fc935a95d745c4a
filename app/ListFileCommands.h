#pragma once

#include <QString>

namespace k7t {
class FrameHost;
}

// The File menu's commands that carry the document to other kinds of file: the printed
// channel plan and its PDF, and the list shown as CSV and back.
class ListFileCommands {
public:
    explicit ListFileCommands(k7t::FrameHost& frame) : m_frame(frame) {}

    // The table shown: a list 0 .. 4, kSettingsTable (the tree's root), or -1.
    static constexpr int kSettingsTable = 5;

    void Print();
    void Preview();
    // File > Export as PDF..., from its save dialog to the file.
    void ExportPdf();
    // File > Export List as CSV... and Import List from CSV..., with their dialogs.
    void PromptExportCsv();
    void PromptImportCsv();
    // Once the file is chosen: the table shown written as the command line's dump writes
    // it; a file's changes shown and, on Apply, made. False when nothing was written or
    // changed.
    bool ExportCsv(const QString& path);
    bool ImportCsv(const QString& path);

private:
    // A save dialog for an export: the path chosen, with the fallback's extension when it
    // has none; "" when cancelled.
    QString PromptExportPath(const QString& title, const QString& filter, const QString& tail, const QString& fallback);

    k7t::FrameHost& m_frame;
};
