/*
 * Tests CK7TDoc through its file, model-variant, port and clone commands as a front end would
 * drive them. The fixture gives each test a FakeUi that records message boxes and plays back
 * queued answers, a memory profile, and its own directory for files. Documents are judged by their
 * title, path, modified state, checked variant and raw image bytes. A freshly made document serves
 * as the reference for factory data. AtomicFile fault injection makes saves fail, and
 * ScriptedCloneRs stands in for the serial clone manager so clone commands need no radio.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/CK7TDoc.h"
#include "document/CommandIds.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "platform/TempFile.h"
#include "res/Strings.h"
#include "support/FakeUi.h"

namespace {

namespace fs = std::filesystem;
namespace cmd = k7t::cmd;
using k7t::test::FakeUi;

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps the CRLF line ends intact, so Lines can split on them.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::uint8_t> Bytes(const CEepromImage& image)
{
    return {image.Data(), image.Data() + image.GetSize()};
}

// Scans the five variant commands starting at ModelUsa and returns the index of the checked one,
// or -1 if none is checked. A second checked variant records a failure.
int CheckedVariant(const CCloneSupportDoc& doc)
{
    int checked = -1;
    for (int v = 0; v < 5; ++v)
        if (doc.IsCommandChecked(cmd::ModelUsa + v)) {
            EXPECT_EQ(checked, -1) << "two variants checked";
            checked = v;
        }
    return checked;
}

// Clone commands that answer with a preset result and count their calls.
class ScriptedCloneRs : public CCloneRsIoManager {
public:
    // Each clone call counts itself and returns the preset result, so a test can choose success or
    // failure and then count the calls.
    k7t::CloneResult ReadFromTransceiver() override
    {
        ++reads;
        return result;
    }
    k7t::CloneResult WriteToTransceiver() override
    {
        ++writes;
        return result;
    }
    k7t::CloneResult ShowTransceiverInformation() override
    {
        ++infos;
        return result;
    }
    k7t::CloneResult result = k7t::CloneResult::Ok;
    int reads = 0, writes = 0, infos = 0;
};

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest()
    {
        // The temporary file only supplies a unique name; the directory made beside it with ".d"
        // keeps each test's files apart.
        auto marker = k7t::TempFile::Create("doc");
        dir = marker->Path() + ".d";
        fs::create_directory(dir);
    }
    ~DocumentTest() override
    {
        // Faults are cleared here as well, so a test that stops early at an ASSERT cannot leave a
        // fault for later tests.
        k7t::AtomicFile::ClearFaults();
        std::error_code ec;
        // The error_code form keeps teardown from throwing when removal fails.
        fs::remove_all(dir, ec);
    }

    std::unique_ptr<CK7TDoc> MakeDoc() { return std::make_unique<CK7TDoc>(&ui, &profile); }
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    std::string Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }
    static CEepromImage& Image(const CCloneSupportDoc& doc) { return *doc.GetCloneManager()->GetImage(); }
    static CNode* Comment(const CCloneSupportDoc& doc)
    {
        CNode* node = doc.GetRoot()->GetPath({"COMMON", "NORMAL", "CloneComment"});
        EXPECT_NE(node, nullptr);
        return node;
    }
    // Only lines ended by CRLF are returned, so trailing text without one is dropped: "a\r\nb"
    // gives {"a"}.
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    // The header line that this program writes, from a saved file.
    std::string Header()
    {
        auto doc = MakeDoc();
        EXPECT_TRUE(doc->OnSaveDocument(Path("header.zcf")));
        return ReadAll(Path("header.zcf")).substr(0, 8);
    }

    FakeUi ui;
    k7t::MemoryProfile profile;
    std::string dir;
};

TEST_F(DocumentTest, StartsAsUntitledUnmodifiedFirstVariantOnCom1)
{
    // A new document is Untitled with an empty path and is not modified. The first variant and
    // COM1 are checked, the clone manager points back to the document, and no box was shown.
    auto doc = MakeDoc();
    EXPECT_EQ(doc->GetTitle(), "Untitled");
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(CheckedVariant(*doc), 0);
    EXPECT_TRUE(doc->IsCommandChecked(cmd::Com1));
    EXPECT_EQ(doc->GetCloneManager()->GetDocument(), doc.get());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DocumentTest, VariantPersistsThroughTheProfile)
{
    // The profile's ModelVer selects the starting variant; choosing UK after a Yes to the question
    // writes 1 back.
    profile.WriteInt("Model", "ModelVer", 3);
    {
        auto doc = MakeDoc();
        EXPECT_EQ(CheckedVariant(*doc), 3);
        ui.QueueAnswer(k7t::answer::Yes);
        EXPECT_TRUE(doc->OnCommand(cmd::ModelUk));
    }
    EXPECT_EQ(profile.GetInt("Model", "ModelVer", -1), 1);

    // A read-only profile (the command-line tool) never changes what the desktop starts with.
    k7t::ReadOnlyProfile readOnly(profile);
    {
        CK7TDoc doc(&ui, &readOnly);
        EXPECT_EQ(CheckedVariant(doc), 1);
        ui.QueueAnswer(k7t::answer::Yes);
        doc.OnCommand(cmd::ModelFrance);
        EXPECT_EQ(CheckedVariant(doc), 2);
    }
    EXPECT_EQ(profile.GetInt("Model", "ModelVer", -1), 1);
}

TEST_F(DocumentTest, ModifiedIsTheFlagOrAnyMarkedNode)
{
    // Declared before the document, so it is destroyed after the document's tree.
    CNode edited;  // outlives the document, whose tree does not own it
    auto doc = MakeDoc();
    doc->GetRoot()->AddChild(&edited);
    edited.SetModified(true);
    // IsModified is true from a marked node alone, even though the flag itself was never set.
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(false);  // clears the marks of the whole tree
    EXPECT_FALSE(edited.IsModified());
    EXPECT_FALSE(doc->IsModified());
    doc->SetModifiedFlag(true);
    EXPECT_TRUE(doc->IsModified());
}

// Every variant's data survives a save and an open into a document of another variant;
// the variant follows the file without the "Change model" question.
TEST_F(DocumentTest, SaveThenOpenGivesTheSameImageUnmodified)
{
    // Each pass saves with variant v and reopens into a document started with a different variant.
    // That way the check mark can only come from the file.
    for (int v = 0; v < 4; ++v) {
        profile.WriteInt("Model", "ModelVer", v);
        auto saved = MakeDoc();
        Comment(*saved)->SetText("DOCK " + std::to_string(v));
        EXPECT_TRUE(saved->IsModified());
        const std::string path = Path("variant" + std::to_string(v) + ".zcf");
        ASSERT_TRUE(saved->OnSaveDocument(path));
        EXPECT_FALSE(saved->IsModified());
        EXPECT_EQ(saved->GetTitle(), "variant" + std::to_string(v) + ".zcf");

        const auto lines = Lines(ReadAll(path));
        // A saved file is 258 CRLF lines: the header first, then the clone comment prefixed by
        // '#'.
        ASSERT_EQ(lines.size(), 258u);
        EXPECT_EQ(lines[0], "23200001");
        EXPECT_EQ(lines[1], "#" + Comment(*saved)->GetText());
        EXPECT_EQ(lines[1].rfind("#DOCK ", 0), 0u);

        // Variant 0 reopens into variant 3 and every other variant into 0, so the two variants
        // always differ.
        profile.WriteInt("Model", "ModelVer", v == 0 ? 3 : 0);
        auto opened = MakeDoc();
        // Setting the flag before opening shows that a successful open clears it.
        opened->SetModifiedFlag(true);
        ASSERT_TRUE(opened->OnOpenDocument(path));
        EXPECT_EQ(Bytes(Image(*opened)), Bytes(Image(*saved))) << "variant " << v;
        EXPECT_EQ(CheckedVariant(*opened), v);
        EXPECT_EQ(Comment(*opened)->GetText(), Comment(*saved)->GetText());
        EXPECT_FALSE(opened->IsModified());
        // The stored path is absolute and lexically normalized, not the relative form that was
        // passed in.
        EXPECT_EQ(opened->GetPathName(), fs::absolute(path).lexically_normal().string());
        EXPECT_EQ(k7t::ResultWord(opened->GetLastFileResult()), "OK");
        EXPECT_TRUE(ui.boxes.empty());
    }
}

TEST_F(DocumentTest, RefusedFileGivesOneMessageAndANewDocument)
{
    // Three files that are refused: a header of another model, binary bytes, and a data record the
    // reader reports as DATA_OVERFLOW. Each gives its own result word but the same single message.
    const struct {
        const char* name;
        std::string text;
        const char* word;
    } files[] = {
        {"model.zcf", "23210001\r\n#\r\n", "MISMATCH_MODEL"},
        {"garbage.zcf",
         std::string("\x7f"
                     "ELF\0\0\0",
                     7),
         "FORMAT_ERROR"},
        {"overflow.zcf", Header() + "\r\n#\r\n000001AA\r\nFFFF01AA\r\n", "DATA_OVERFLOW"},
    };
    for (const auto& f : files) {
        auto fresh = MakeDoc();
        auto doc = MakeDoc();
        // Saving first gives the document a name, so the test can show that a refused open drops
        // it back to Untitled.
        ASSERT_TRUE(doc->OnSaveDocument(Path("previous.zcf")));
        // The changed byte must not survive; after the refusal the image equals a fresh
        // document's.
        Image(*doc).SetByte(0, 0x99);  // shows that the defaults come back
        // Boxes from earlier passes are cleared, so exactly one box belongs to this open.
        ui.boxes.clear();

        EXPECT_FALSE(doc->FileOpen(Write(f.name, f.text)));
        ASSERT_EQ(ui.boxes.size(), 1u) << f.name;
        EXPECT_EQ(ui.boxes[0].text, "Unexpected file format.");
        EXPECT_EQ(ui.boxes[0].style, k7t::mb::Ok | k7t::mb::IconExclamation);
        EXPECT_EQ(k7t::ResultWord(doc->GetLastFileResult()), f.word);
        EXPECT_EQ(doc->GetTitle(), "Untitled");
        EXPECT_EQ(doc->GetPathName(), "");
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(Bytes(Image(*doc)), Bytes(Image(*fresh))) << f.name;
    }
}

// A document started for a file (the command-line tool) skips the factory decode; after
// the open, whatever its outcome, its tree and image are those of a document started
// with the factory data and then opened.
TEST_F(DocumentTest, StartForAFileEndsAsAFactoryStartThenOpen)
{
    auto source = MakeDoc();
    Comment(*source)->SetText("MARINA");
    source->GetRoot()->GetPath({"CH", "USA", "CH32", "SKIP"})->SetValue(1);
    ASSERT_TRUE(source->OnSaveDocument(Path("edited.zcf")));
    const std::string partial = Write("partial.zcf", Header() + "\r\n#HEADER ONLY\r\n");

    // Lists every node as name=text in depth-first order, so state kept in the tree but not yet in
    // the image is compared too.
    const auto nodeTexts = [](const CCloneSupportDoc& doc) {
        std::vector<std::string> texts;
        // The lambda receives itself as an argument because a lambda cannot name itself to
        // recurse.
        const auto walk = [&](auto&& self, const CNode* node) -> void {
            texts.push_back(node->GetName() + "=" + node->GetText());
            for (const CNode* child : node->Children())
                self(self, child);
        };
        walk(walk, doc.GetRoot());
        return texts;
    };
    // Five inputs cover each outcome: a good file, a header only, a missing file, an empty file
    // and garbage.
    for (const std::string& path :
         {Path("edited.zcf"), partial, Path("missing.zcf"), Write("empty.zcf", ""), Write("bad.zcf", "garbage")}) {
        auto factory = MakeDoc();
        // FileFollows skips the factory decode; every check below must still match the
        // factory-started document.
        auto forFile = std::make_unique<CK7TDoc>(&ui, &profile, CCloneSupportDoc::StartData::FileFollows);
        // Both the return value and the stored result must agree for every input.
        EXPECT_EQ(factory->OnOpenDocument(path), forFile->OnOpenDocument(path)) << path;
        EXPECT_EQ(factory->GetLastFileResult(), forFile->GetLastFileResult()) << path;
        EXPECT_EQ(nodeTexts(*forFile), nodeTexts(*factory)) << path;
        EXPECT_EQ(forFile->IsModified(), factory->IsModified()) << path;
        EXPECT_EQ(CheckedVariant(*forFile), CheckedVariant(*factory)) << path;
        // Both trees are encoded first, so the byte comparison also covers the nodes.
        factory->GetCloneManager()->EncodeNodes();
        forFile->GetCloneManager()->EncodeNodes();
        EXPECT_EQ(Bytes(Image(*forFile)), Bytes(Image(*factory))) << path;
    }
}

TEST_F(DocumentTest, EmptyFileKeepsTheDataAndTakesTheName)
{
    // An empty file is accepted: the data stays, the name is taken and the document is no longer
    // modified.
    auto doc = MakeDoc();
    Image(*doc).SetByte(0x123, 0x45);
    doc->SetModifiedFlag(true);
    const auto before = Bytes(Image(*doc));
    ui.QueueAnswer(k7t::answer::No);  // do not save the modified data first
    EXPECT_TRUE(doc->FileOpen(Write("empty.zcf", "")));
    // Only the save question appears, which means the empty file itself raised no message.
    ASSERT_EQ(ui.boxes.size(), 1u);  // only the save question
    EXPECT_EQ(Bytes(Image(*doc)), before);
    EXPECT_EQ(doc->GetTitle(), "empty.zcf");
    EXPECT_FALSE(doc->IsModified());
}

// A backup opened as a copy: its data, no name, so that a save cannot write over it.
TEST_F(DocumentTest, CopyTakesTheDataButNotTheName)
{
    auto saved = MakeDoc();
    Comment(*saved)->SetText("KEPT COPY");
    const std::string backup = Path("2026-12-13T09-41-07_USA_read.zcf");
    ASSERT_TRUE(saved->OnSaveDocument(backup));
    const std::string kept = ReadAll(backup);

    auto doc = MakeDoc();
    // OnOpenCopy loads the data but leaves the document untitled and not modified.
    ASSERT_TRUE(doc->OnOpenCopy(backup));
    EXPECT_EQ(Bytes(Image(*doc)), Bytes(Image(*saved)));
    EXPECT_EQ(Comment(*doc)->GetText(), Comment(*saved)->GetText());
    EXPECT_EQ(doc->GetTitle(), "Untitled");
    EXPECT_FALSE(doc->IsModified());

    std::string asked;
    // The second prompt answers the save-as question with a new name; the first, open prompt is
    // left empty.
    doc->SetFilePrompts({{}, [&](const std::string& title) {
                             asked = title;
                             return Path("renamed.zcf");
                         }});
    // Saving an untitled copy asks for a name titled "Untitled" and writes there, leaving the
    // backup unchanged.
    EXPECT_TRUE(doc->FileSave());
    EXPECT_EQ(asked, "Untitled");
    EXPECT_EQ(doc->GetTitle(), "renamed.zcf");
    EXPECT_EQ(ReadAll(backup), kept);

    // An empty file gives no data to copy: refused, as a file of no clone data is.
    ui.boxes.clear();
    // Unlike FileOpen, which keeps its data, a copy of an empty file is refused with one message
    // and no path.
    EXPECT_FALSE(doc->OnOpenCopy(Write("empty.zcf", "")));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(doc->GetPathName(), "");
}

TEST_F(DocumentTest, FileThatCannotBeOpenedLeavesTheDocumentAlone)
{
    const std::string plain = Write("plain", "x");
    // Three paths that cannot be opened: a missing file, a directory, and a path below a plain
    // file. Each message must name both the path and the reason.
    const struct {
        std::string path;
        const char* text;
    } paths[] = {
        {Path("missing.zcf"), "Cannot find this file."},
        {dir, "Is a directory"},
        {plain + "/below.zcf", "Not a directory"},
    };
    auto doc = MakeDoc();
    ASSERT_TRUE(doc->OnSaveDocument(Path("mine.zcf")));
    // A changed byte and a set flag let the test show that a failed open touches neither.
    Image(*doc).SetByte(7, 0x77);
    doc->SetModifiedFlag(true);
    const auto before = Bytes(Image(*doc));
    for (const auto& p : paths) {
        ui.boxes.clear();
        EXPECT_FALSE(doc->OnOpenDocument(p.path));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_NE(ui.boxes[0].text.find(p.path), std::string::npos) << ui.boxes[0].text;
        EXPECT_NE(ui.boxes[0].text.find(p.text), std::string::npos) << ui.boxes[0].text;
        // All three cases share the CANNOT_OPEN_FILE result, and the document keeps its title,
        // data and modified state.
        EXPECT_EQ(k7t::ResultWord(doc->GetLastFileResult()), "CANNOT_OPEN_FILE");
        EXPECT_EQ(doc->GetTitle(), "mine.zcf");
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(Bytes(Image(*doc)), before);
    }
}

// A save that cannot complete keeps the old file byte for byte, reports the file and
// the reason, and leaves the document as it was (modified, same file).
TEST_F(DocumentTest, FailedSaveKeepsOldFileAndDocument)
{
    auto doc = MakeDoc();
    const std::string path = Path("kept.zcf");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    const std::string old = ReadAll(path);
    Image(*doc).SetByte(0, 0x11);
    doc->SetModifiedFlag(true);

    // Each error is injected at the write stage, and its strerror text must appear in the message.
    for (int errnum : {ENOSPC, EIO}) {
        ui.boxes.clear();
        k7t::AtomicFile::InjectFault(k7t::AtomicFile::Stage::Write, errnum);
        EXPECT_FALSE(doc->FileSave());
        // The fault is cleared right away, so the reads and the save that follow are not affected
        // by it.
        k7t::AtomicFile::ClearFaults();
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(k7t::ResultWord(doc->GetLastFileResult()), "CANNOT_OPEN_FILE");
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_NE(ui.boxes[0].text.find(path), std::string::npos);
        EXPECT_NE(ui.boxes[0].text.find(std::strerror(errnum)), std::string::npos);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->GetTitle(), "kept.zcf");
    }

    // Save As to where no file can be made: the document keeps its own file.
    const std::string plain = Write("plain", "x");
    // The save-as prompt returns a path below a plain file, where no file can be created.
    doc->SetFilePrompts({{}, [&](const std::string&) { return plain + "/new.zcf"; }});
    // This check passes if the command fails or reports anything but OK; the next line pins the
    // result to CANNOT_OPEN_FILE.
    EXPECT_FALSE(doc->OnCommand(cmd::FileSaveAs) && k7t::ResultWord(doc->GetLastFileResult()) == "OK");
    EXPECT_EQ(k7t::ResultWord(doc->GetLastFileResult()), "CANNOT_OPEN_FILE");
    EXPECT_EQ(doc->GetPathName(), fs::absolute(path).lexically_normal().string());
    EXPECT_TRUE(doc->IsModified());
    // Only kept.zcf and plain remain, so the failed save left no stray file in the directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);  // kept.zcf, plain
}

TEST_F(DocumentTest, SaveQuestionBeforeNewOpenAndClose)
{
    const std::string other = Write("other.zcf", Header() + "\r\n#\r\n");
    auto doc = MakeDoc();

    // Not modified: no question.
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(ui.boxes.empty());

    // Cancel stops New; nothing changes.
    doc->SetModifiedFlag(true);
    // Cancel makes FileNew return false and leaves the document modified.
    ui.QueueAnswer(k7t::answer::Cancel);
    EXPECT_FALSE(doc->FileNew());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Save changes to Untitled?");
    EXPECT_EQ(ui.boxes[0].style & k7t::mb::ButtonMask, k7t::mb::YesNoCancel);
    EXPECT_TRUE(doc->IsModified());

    // No goes on without saving.
    ui.QueueAnswer(k7t::answer::No);
    // No goes on without saving; the open then succeeds and clears the modified state.
    EXPECT_TRUE(doc->FileOpen(other));
    EXPECT_EQ(doc->GetTitle(), "other.zcf");
    EXPECT_FALSE(doc->IsModified());

    // Yes saves to the document's own file first.
    Comment(*doc)->SetText("SAVED");
    ui.boxes.clear();
    ui.QueueAnswer(k7t::answer::Yes);
    // Yes saves to other.zcf before closing, which the file's comment line confirms.
    EXPECT_TRUE(doc->CanClose());
    EXPECT_EQ(ui.boxes.at(0).text, "Save changes to other.zcf?");
    EXPECT_EQ(Lines(ReadAll(other)).at(1), "#" + Comment(*doc)->GetText());
    EXPECT_FALSE(doc->IsModified());

    // Yes on an untitled document asks for a name; no name given means cancel.
    EXPECT_TRUE(doc->FileNew());
    doc->SetModifiedFlag(true);
    std::string asked;
    std::string answer;
    // The first prompt supplies the file to open, and the second records the title asked for and
    // returns answer, which is empty at first.
    doc->SetFilePrompts({[&] { return other; },
                         [&](const std::string& title) {
                             asked = title;
                             return answer;
                         }});
    ui.QueueAnswer(k7t::answer::Yes);
    // An empty name cancels the save and therefore the whole open; the document stays Untitled and
    // modified.
    EXPECT_FALSE(doc->OnCommand(cmd::FileOpen) && !doc->IsModified());
    EXPECT_EQ(asked, "Untitled");
    EXPECT_EQ(doc->GetTitle(), "Untitled");
    EXPECT_TRUE(doc->IsModified());

    // With a name given, Yes saves there first, after which New leaves an Untitled, unmodified
    // document.
    answer = Path("named.zcf");
    ui.QueueAnswer(k7t::answer::Yes);
    EXPECT_TRUE(doc->OnCommand(cmd::FileNew));
    EXPECT_TRUE(fs::exists(answer));
    EXPECT_EQ(doc->GetTitle(), "Untitled");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocumentTest, ChangeModelAsksEvenForTheCurrentVariant)
{
    auto doc = MakeDoc();
    Comment(*doc)->SetText("EDITED");
    // The flag is cleared after the edit, so the No case can show that nothing marks the document.
    doc->SetModifiedFlag(false);
    const std::string edited = Comment(*doc)->GetText();

    // No: nothing changes.
    ui.QueueAnswer(k7t::answer::No);
    // The command returns true because it was handled, even though the answer No changed nothing.
    EXPECT_TRUE(doc->OnCommand(cmd::ModelHolland));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, k7t::kChangeModelQuestion);
    EXPECT_EQ(CheckedVariant(*doc), 0);
    EXPECT_EQ(Comment(*doc)->GetText(), edited);
    EXPECT_FALSE(doc->IsModified());

    // Yes on the current variant: its defaults come back and the document is modified.
    auto fresh = MakeDoc();
    ui.QueueAnswer(k7t::answer::Yes);
    EXPECT_TRUE(doc->OnCommand(cmd::ModelUsa));
    // Only the new question was added, so the Yes path shows no second box.
    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(CheckedVariant(*doc), 0);
    EXPECT_EQ(Comment(*doc)->GetText(), Comment(*fresh)->GetText());
    EXPECT_EQ(Bytes(Image(*doc)), Bytes(Image(*fresh)));
    EXPECT_TRUE(doc->IsModified());

    // Yes on another variant: its factory data, and the check mark moves.
    ui.QueueAnswer(k7t::answer::Yes);
    EXPECT_TRUE(doc->OnCommand(cmd::ModelHolland));
    EXPECT_EQ(CheckedVariant(*doc), 3);
    // The chosen variant's index 3 also appears in the image byte read here.
    EXPECT_EQ(Image(*doc).GetByte(0x3F9), 3);
}

TEST_F(DocumentTest, PortAndCloneCommands)
{
    auto doc = MakeDoc();
    for (int n = 1; n <= 4; ++n) {
        // Com1 to Com4 are consecutive ids; each selects port n, and only its own item is checked.
        EXPECT_TRUE(doc->OnCommand(cmd::Com1 + n - 1));
        EXPECT_EQ(doc->GetCloneManager()->GetCloneRsIoManager()->GetPortNumber(), n);
        for (int m = 1; m <= 4; ++m)
            EXPECT_EQ(doc->IsCommandChecked(cmd::Com1 + m - 1), m == n);
    }

    auto scripted = std::make_unique<ScriptedCloneRs>();
    ScriptedCloneRs* rs = scripted.get();
    // The clone manager now owns the scripted object; rs stays usable while the document lives.
    doc->GetCloneManager()->SetCloneRsIoManager(std::move(scripted));

    // A failed read leaves the document as it was; a good one makes it modified, so
    // New then asks.
    rs->result = k7t::CloneResult::Failed;
    // A clone command returns true as handled whether or not the read succeeded.
    EXPECT_TRUE(doc->OnCommand(cmd::CloneRead));
    EXPECT_FALSE(doc->IsModified());
    rs->result = k7t::CloneResult::Ok;
    EXPECT_TRUE(doc->OnCommand(cmd::CloneRead));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->OnCommand(cmd::CloneWrite));
    EXPECT_TRUE(doc->OnCommand(cmd::CloneInformation));
    EXPECT_EQ(rs->reads, 2);
    EXPECT_EQ(rs->writes, 1);
    EXPECT_EQ(rs->infos, 1);
    // After the good read the document is modified, so New asks once and No goes on.
    ui.QueueAnswer(k7t::answer::No);
    EXPECT_TRUE(doc->FileNew());
    EXPECT_EQ(ui.boxes.size(), 1u);

    // The document handles none of these ids, and each returns false.
    for (int id : {0, 32773, 32777, 32789, 32794, 32799, 32805, 57602, 57665})
        EXPECT_FALSE(doc->OnCommand(id)) << id;
}

}  // namespace
