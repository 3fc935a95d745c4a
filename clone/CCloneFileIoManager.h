#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "model/CCloneManagerObject.h"
#include "model/CEepromImage.h"

namespace k7t {

// Inclusive range of image addresses. A range list ends at the first entry whose first
// or last address lies outside the image; the tables end with 0xFFFF..0xFFFF.
struct AddressRange {
    std::uint32_t first;
    std::uint32_t last;
};

// Results of the clone data file layer. Outside the program they appear as their words
// ("OK", "FORMAT_ERROR", ...): see ResultWord.
enum class FileResult { Ok, CannotOpenFile, FormatError, MismatchModel, MismatchRevision, DataOverflow, NotEnoughData };

std::string_view ResultWord(FileResult result);
std::ostream& operator<<(std::ostream& out, FileResult result);

}  // namespace k7t

// Slot 7: the clone data file. Line 1 is the model code and revision as eight digits,
// line 2 "#" and the clone comment, then data lines "AAAACC" + CC bytes in hexadecimal.
// The same text is the staging format of a clone exchange. All work goes through a
// working copy of the image, so a read that fails anywhere leaves the image untouched.
class CCloneFileIoManager : public CCloneManagerObject {
public:
    // Longest and shortest data line: four address digits, two count digits, 1..255 bytes.
    static constexpr std::size_t kMinDataLine = 8;
    static constexpr std::size_t kMaxDataLine = 516;

    CCloneFileIoManager();
    ~CCloneFileIoManager() override;

    // Replaces the file at `path` atomically: on failure ("CANNOT_OPEN_FILE") the old
    // file is unchanged and GetLastError() names the file and the reason.
    k7t::FileResult WriteCloneFile(const std::string& path, const k7t::AddressRange* ranges, const CEepromImage& image);
    // Ok copies the file's data into `image`; any other word leaves it untouched.
    k7t::FileResult ReadCloneFile(const std::string& path, CEepromImage& image);
    // One data line into the working copy.
    k7t::FileResult ParseDataLine(std::string_view line);

    // The same formats without a file of our own choosing: a stream or a string.
    k7t::FileResult WriteCloneStream(std::ostream& out, const k7t::AddressRange* ranges, const CEepromImage& image);
    std::string FormatCloneText(const k7t::AddressRange* ranges, const CEepromImage& image);
    k7t::FileResult ReadCloneStream(std::istream& in, CEepromImage& image);
    k7t::FileResult ReadCloneText(std::string_view text, CEepromImage& image);

    // For "CANNOT_OPEN_FILE": the file and the reason, fit for the person at the
    // screen, and the errno behind it. Empty and 0 after any other result.
    const std::string& GetLastError() const { return m_strLastError; }
    int GetLastErrno() const { return m_nLastErrno; }
    // How many image bytes the data lines of the last read named. A file may leave
    // bytes out (they keep what the image held before), down to a header alone.
    std::size_t GetCoveredBytes() const;
    // The image addresses that the data lines of the last read left out, as ranges.
    std::vector<k7t::AddressRange> GetMissingRanges() const;

    // Model hooks.
    // The current model's code and revision: the model manager's record when there is
    // one, else this manager's own constants.
    virtual int GetModelCode() const;
    virtual int GetRevision() const;
    virtual std::string GetCloneComment() const { return m_strComment; }
    virtual std::uint32_t GetImageSize() const { return m_nImageSize; }
    virtual int GetBytesPerLine() const { return m_nBytesPerLine; }
    virtual bool IsValidAddress(std::uint32_t addr) const { return addr < GetImageSize(); }
    virtual std::uint8_t ReadByte(std::uint32_t addr) const { return m_workImage.GetByte(addr); }
    virtual void WriteByte(std::uint32_t addr, std::uint8_t value) { m_workImage.SetByte(addr, value); }
    // False when a model needs lines that the file did not bring.
    virtual bool HasRequiredData() const { return true; }

protected:
    class LineReader;

    void BeginRead(const CEepromImage& image);
    k7t::FileResult CheckHeader(std::string_view line) const;
    k7t::FileResult FinishRead(k7t::FileResult result, CEepromImage& image);
    void ClearLastError();
    // `what` is a marked template: %1 the file, %2 the reason.
    k7t::FileResult CannotOpen(const std::string& path, int errnum, const char* what);
    k7t::FileResult CannotOpen(const std::string& path, std::string_view reason);

    std::uint16_t m_nModelCode = 0;
    std::uint16_t m_nRevision = 0;
    std::uint32_t m_nImageSize = 0;
    int m_nBytesPerLine = 16;
    std::string m_strComment;
    CEepromImage m_workImage;

    std::string m_strLastError;
    int m_nLastErrno = 0;
    std::vector<bool> m_covered;  // by image address, for the last read
};
