#pragma once

class QString;
class QWidget;

namespace k7t {

// The print and print preview dialogs live in a module of their own (pr-k7t-print-dialogs.so,
// built on Qt Print Support), loaded when the user first prints: a start need not load
// the printing library.
struct PrintRequest {
    const QString* html;   // the channel plan
    const QString* title;  // the printer's document name
    QWidget* parent;
    bool preview;
};
// The module's entry: shows the dialog and prints the plan when the user asks for it.
using PrintPlanFunction = void (*)(const PrintRequest* request);
inline constexpr char kPrintPlanSymbol[] = "k7t_print_plan_v1";

}  // namespace k7t
