#pragma once

#include "clone/CCloneFileIoManager.h"
#include "model/CEepromDataManager.h"
#include "model/CK7TModelManager.h"

// The K7T's clone data file: model code 0x2320, revision 1 (header "23200001"), a
// 4096-byte image in lines of 16 bytes, and the clone comment of the node tree.
class CK7TCloneFileIoManager : public CCloneFileIoManager {
public:
    static constexpr int kModelCode = CK7TModelManager::kModelCode;
    static constexpr int kRevision = CK7TModelManager::kRevision;
    static constexpr std::uint32_t kImageSize = CK7TEepromDataManager::kImageSize;
    static constexpr int kBytesPerLine = 16;
    // The clone comment in the image: 16 characters from 0x416.
    static constexpr std::uint32_t kCommentAddress = 0x416;
    static constexpr std::size_t kCommentMax = 16;

    // The clone comment that a clone data file's data holds (not its comment line, which
    // a backup of received data fills with the transceiver's own comment); "" when the
    // file cannot be read.
    static std::string CloneCommentOfFile(const std::string& path);

    // The whole image: saving a file, and a clone write in maker-reserve mode.
    static constexpr k7t::AddressRange FullImageRanges[] = {{0x0000, 0x0FFF}, {0xFFFF, 0xFFFF}};
    // Everything but the last 256 bytes: a clone write in normal mode.
    static constexpr k7t::AddressRange UserAreaRanges[] = {{0x0000, 0x0EFF}, {0xFFFF, 0xFFFF}};

    CK7TCloneFileIoManager();

    // COMMON/NORMAL/CloneComment of the node tree, at most kCommentMax characters; ""
    // while there is no such node.
    std::string GetCloneComment() const override;
};
