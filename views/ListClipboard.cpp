/*
 * Puts chosen list rows on the clipboard in two formats at once and reads a table back for
 * pasting. Reading prefers CSV and falls back to the text read as tab-separated.
 */
#include "views/ListClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "document/RowClipboard.h"
#include "views/ListRowsModel.h"

namespace k7t {

void CopyListRows(const CNode* root, ListId list, const std::vector<int>& rows)
{
    // The clipboard takes ownership of the MIME data once it is set.
    auto* mime = new QMimeData;
    mime->setText(FromCore(RowsTsv(root, list, rows)));
    mime->setData(QString::fromLatin1(kCsvMimeType), QByteArray::fromStdString(RowsCsv(root, list, rows)));
    QGuiApplication::clipboard()->setMimeData(mime);
}

bool ClipboardTable(std::vector<TableRecord>& records, CsvError& error)
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime && mime->hasFormat(QString::fromLatin1(kCsvMimeType))) {
        const QByteArray csv = mime->data(QString::fromLatin1(kCsvMimeType));
        return ParseCsv(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())), records, error);
    }
    // With no MIME data or no text, ParseTsv gets an empty input, and its result decides the
    // outcome.
    const QByteArray text = mime && mime->hasText() ? mime->text().toUtf8() : QByteArray();
    return ParseTsv(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), records, error);
}

}  // namespace k7t
