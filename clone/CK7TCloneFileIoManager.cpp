/*
 * Describes the K7T clone data file to the generic file layer and gives its clone comment in two
 * ways: from the attached node tree for the program's own data, or from a file's image bytes, read
 * into a local file manager and image so that no attached manager's data is touched.
 */
#include "clone/CK7TCloneFileIoManager.h"

#include "model/CCloneManager.h"
#include "model/CRadioDataManager.h"

CK7TCloneFileIoManager::CK7TCloneFileIoManager()
{
    // Used as they stand while no model manager is attached.
    m_nModelCode = kModelCode;
    m_nRevision = kRevision;
    m_nImageSize = kImageSize;
    m_nBytesPerLine = kBytesPerLine;
    m_workImage.Resize(kImageSize);
}

std::string CK7TCloneFileIoManager::GetCloneComment() const
{
    // Any missing link (no clone manager, radio data manager, root or CloneComment node) falls
    // back to m_strComment.
    if (m_pCloneManager)
        if (CRadioDataManager* radio = m_pCloneManager->GetRadioDataManager())
            if (CNode* root = radio->GetRoot())
                if (CNode* node = root->GetPath({"COMMON", "NORMAL", "CloneComment"}))
                    return node->GetText().substr(0, kCommentMax);
    return m_strComment;
}

std::string CK7TCloneFileIoManager::CloneCommentOfFile(const std::string& path)
{
    CK7TCloneFileIoManager files;
    CK7TEepromDataManager image;
    if (files.ReadCloneFile(path, image) != k7t::FileResult::Ok)
        return {};
    // As the comment line shows it: up to the first zero byte, without trailing blanks.
    std::string comment;
    // Example: the bytes 'A', 'B', 0x07, ' ', 0 give "AB? ", which the trim turns into "AB?".
    for (std::uint32_t a = kCommentAddress; a < kCommentAddress + kCommentMax && image.GetByte(a) != 0; ++a) {
        const auto c = static_cast<char>(image.GetByte(a));
        comment += c >= 0x20 && c < 0x7F ? c : '?';
    }
    while (!comment.empty() && comment.back() == ' ')
        comment.pop_back();
    return comment;
}
