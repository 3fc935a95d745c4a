// The module pr-k7t-print-dialogs.so: the channel plan's print and print preview dialogs.
#include <QDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "app/PrintDialogs.h"
#include "platform/qt/PlanPdf.h"

// Prints or previews the request's HTML as a channel plan, on a high-resolution portrait printer
// sized to the locale's paper.
extern "C" __attribute__((visibility("default"))) void k7t_print_plan_v1(const k7t::PrintRequest* request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(k7t::PaperOfLocale());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(*request->title);
    const QString html = *request->html;
    // Each call builds a new text document from the HTML, so the preview can repaint as often as
    // it asks.
    const auto print = [&html](QPrinter* target) { k7t::PrintPlan(*k7t::ChannelPlanTextDocument(html), target); };
    if (request->preview) {
        QPrintPreviewDialog preview(&printer, request->parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, print);
        preview.exec();
    } else {
        QPrintDialog dialog(&printer, request->parent);
        // A cancelled dialog prints nothing.
        if (dialog.exec() == QDialog::Accepted)
            print(&printer);
    }
}
