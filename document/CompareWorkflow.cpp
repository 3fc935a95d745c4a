/*
 * Compares two documents part by part and appends the results in a fixed order: list differences,
 * then settings differences, then image byte differences when the ByteCompare choice allows them.
 * CompareWithFile opens the file into a separate CK7TDoc backed by NullUi and a MemoryProfile, and
 * compares against that document.
 */
#include "document/CompareWorkflow.h"

#include "document/CK7TDoc.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

namespace k7t {

std::vector<Difference> CompareDocuments(const CCloneSupportDoc& a, const CCloneSupportDoc& b, ByteCompare bytes)
{
    std::vector<Difference> differences = CompareLists(a.GetRoot(), b.GetRoot());
    for (Difference& d : CompareSettings(a.GetRoot(), b.GetRoot()))
        differences.push_back(std::move(d));
    // WhileUnedited looks only at a: bytes are compared while a is unmodified, whatever b's state.
    if (bytes == ByteCompare::Always || (bytes == ByteCompare::WhileUnedited && !a.IsModified()))
        for (Difference& d : CompareBytes(*a.GetCloneManager(), *b.GetCloneManager()))
            differences.push_back(std::move(d));
    return differences;
}

FileComparison CompareWithFile(const CCloneSupportDoc& document, const std::string& path, ByteCompare bytes)
{
    MemoryProfile profile;
    CK7TDoc other(&NullUi::Instance(), &profile);
    FileComparison result;
    if (!other.OnOpenDocument(path)) {
        // When the opened document reports no message, the result falls back to
        // kUnexpectedFileFormat.
        result.error = other.GetLastFileError().empty() ? std::string(kUnexpectedFileFormat) : other.GetLastFileError();
        return result;
    }
    result.opened = true;
    result.differences = CompareDocuments(document, other, bytes);
    return result;
}

}  // namespace k7t
