#pragma once

#include <QString>

#include <memory>

class CCloneSupportDoc;
class QTextDocument;
class QWidget;

namespace k7t {

// The channel plan of the open document, laid out for paper (A4 or Letter, portrait).
std::unique_ptr<QTextDocument> ChannelPlanDocument(const CCloneSupportDoc& document);

// File > Print..., Print Preview... and Export as PDF... of the channel plan.
void PrintChannelPlan(const CCloneSupportDoc& document, QWidget* parent);
void PreviewChannelPlan(const CCloneSupportDoc& document, QWidget* parent);
// False when the file cannot be written.
bool ExportChannelPlanPdf(const CCloneSupportDoc& document, const QString& path);

}  // namespace k7t
