#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The channel plan's layout on paper, shared by the desktop program and the command-line
// tool's print module. QtGui only: the module must not drag in widgets or the core.
namespace k7t {

// Letter where the locale measures in inches, else A4.
QPageSize PaperOfLocale();

// The plan's page (ChannelPlanHtml) as a text document ready to print.
std::unique_ptr<QTextDocument> ChannelPlanTextDocument(const QString& html);

struct PlanPages {
    int pages = 0;
    double lastPageFill = 0;  // of the last page's body, 0 ... 1
};

// Lays the plan out on the pages of `device` with margins of 2 cm. A heading never ends a
// page, and a short table (a page of settings) starts a page rather than break, so the
// last page always holds at least a page of settings.
PlanPages PaginatePlan(QTextDocument& plan, QPagedPaintDevice* device);
// PaginatePlan, then prints.
void PrintPlan(QTextDocument& plan, QPagedPaintDevice* device);

// The plan as the bytes of a PDF file, portrait on `paper`, titled after `fileName`;
// empty when nothing could be rendered.
QByteArray ChannelPlanPdf(const QString& html, const QString& fileName, const QPageSize& paper);

}  // namespace k7t
