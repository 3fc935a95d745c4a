#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <memory>

class QTextDocument;

// The channel plan's layout on paper, shared by the desktop program and the command-line
// tool's print module. QtGui only: the module must not drag in widgets or the core.
namespace k7t {

// Letter where the locale measures in inches, else A4.
QPageSize PaperOfLocale();

// The plan's page (ChannelPlanHtml) as a text document ready to print.
std::unique_ptr<QTextDocument> ChannelPlanTextDocument(const QString& html);

// The plan as the bytes of a PDF file, portrait on `paper`, titled after `fileName`;
// empty when nothing could be rendered.
QByteArray ChannelPlanPdf(const QString& html, const QString& fileName, const QPageSize& paper);

}  // namespace k7t
