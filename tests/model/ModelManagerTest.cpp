/*
 * Tests for variant selection and clone records, run through K7TManagers. That bundle holds a
 * model manager, a default data manager, an EEPROM image, a fake UI that queues answers and
 * records message boxes, a radio that counts decodes, and a document that counts view updates.
 * SetVariant and ChangeVariant decide whether factory data gets loaded, decoded and shown.
 * LoadDefaults copies a factory table into the image, either whole or without the area from 0xF00
 * up. The clone info tests check how SetBlock sizes the record's block and how UpdateFromBlock
 * reads it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/CK7TCloneInfo.h"
#include "platform/UiServices.h"
#include "res/FactoryImages.h"
#include "res/Strings.h"
#include "model/K7TTestManagers.h"

namespace {

using k7t::test::K7TManagers;

// Compares the half-open range [from, to) byte by byte, and is true for an empty range. The table
// must hold at least `to` bytes.
bool ImageEquals(const CEepromImage& image, const std::uint8_t* table, std::uint32_t from, std::uint32_t to)
{
    for (std::uint32_t a = from; a < to; ++a)
        if (image.GetByte(a) != table[a])
            return false;
    return true;
}

// Used with the marker 0x5A, so that bytes a load left alone can be told apart from bytes it
// wrote.
void Fill(CEepromImage& image, std::uint8_t value)
{
    for (std::uint32_t a = 0; a < image.GetSize(); ++a)
        image.SetByte(a, value);
}

bool AllBytesAre(const CEepromImage& image, std::uint8_t value)
{
    for (std::uint32_t a = 0; a < image.GetSize(); ++a)
        if (image.GetByte(a) != value)
            return false;
    return true;
}

TEST(K7TModelManager, InitializeCreatesTheK7TRecord)
{
    K7TManagers m;
    CCloneInfo* info = m.model->GetInfo();
    ASSERT_NE(info, nullptr);
    CK7TCloneInfo* k7t = m.model->GetK7TInfo();
    // The K7T record and the model's generic info record are one object.
    ASSERT_EQ(static_cast<CCloneInfo*>(k7t), info);

    EXPECT_EQ(info->GetModelCode(), 0x2320);
    EXPECT_EQ(info->GetRevision(), 1);
    EXPECT_EQ(info->GetValue(), 0);
    EXPECT_EQ(info->m_nDefault, 0);
    EXPECT_EQ(info->m_nMin, 0);
    EXPECT_EQ(info->m_nMax, 4);
    // An 18-byte block: the comment takes the first 16 bytes, and the destination and detect bytes
    // follow at offsets 16 and 17.
    EXPECT_EQ(info->BlockLength(), 18);
    ASSERT_EQ(info->GetBlockSize(), 18);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(info->GetBlock()[i], 0) << i;
    EXPECT_EQ(info->GetComment(), info->GetBlock());
    EXPECT_EQ(info->GetCommentMax(), 16);
    EXPECT_EQ(k7t->m_byDestination, 0x20);
    EXPECT_EQ(k7t->m_byDetect, 4);

    // A label's position equals the variant it names, and FindLabel maps it back.
    const std::array<const char*, 5> labels = {"USA", "UK", "FRANCE", "HOLLAND", "JAPAN"};
    ASSERT_EQ(info->GetLabels().size(), labels.size());
    for (int v = 0; v < 5; ++v) {
        EXPECT_EQ(info->GetLabel(v), labels[static_cast<std::size_t>(v)]);
        EXPECT_EQ(info->FindLabel(labels[static_cast<std::size_t>(v)]), v);
    }
    EXPECT_FALSE(m.model->IsMakerReserve());
}

TEST(K7TModelManager, SetVariantWithoutReloadOnlyStoresTheCorrectedVariant)
{
    // Each pair is the variant given and the variant stored. Anything outside 0..4 is stored as 0.
    const std::array<std::pair<int, int>, 7> cases = {{{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 0}, {7, 0}, {-1, 0}}};
    for (const auto& [given, stored] : cases) {
        K7TManagers m;
        // Setting variant 2 first means a stored 0 can only come from correction, not from an
        // unchanged value.
        m.model->SetVariant(2, false);
        m.model->SetVariant(given, false);
        EXPECT_EQ(m.model->GetVariant(), stored) << given;
        EXPECT_TRUE(AllBytesAre(*m.image, 0)) << given;
        EXPECT_EQ(m.radio->decodes, 0);
        EXPECT_EQ(m.document.viewUpdates, 0);
    }
}

TEST(K7TModelManager, SetVariantWithReloadLoadsDecodesAndRefreshes)
{
    K7TManagers m;
    // After the 0x5A fill, matching the factory table proves the load wrote every byte up to
    // 0x1000.
    Fill(*m.image, 0x5A);
    m.model->SetVariant(2, true);
    EXPECT_EQ(m.model->GetVariant(), 2);
    EXPECT_TRUE(ImageEquals(*m.image, k7t::FactoryImage(2), 0, 0x1000));  // whole image
    EXPECT_EQ(m.radio->decodes, 1);
    // The decode saw variant 2, so it ran after the load.
    EXPECT_EQ(m.radio->variantByteAtDecode, 2);  // decoded after the load
    EXPECT_EQ(m.document.viewUpdates, 1);
    // A reload through SetVariant updates the view but does not mark the document modified.
    // ChangeVariant does mark it.
    EXPECT_FALSE(m.document.modified);
}

TEST(K7TModelManager, SetVariantWithReloadOfJapanKeepsTheImage)
{
    K7TManagers m;
    Fill(*m.image, 0x5A);
    // Variant 4 has no factory data, so the image keeps its marker bytes and no message box
    // appears.
    m.model->SetVariant(4, true);
    EXPECT_EQ(m.model->GetVariant(), 4);
    EXPECT_TRUE(AllBytesAre(*m.image, 0x5A));
    EXPECT_TRUE(m.ui.boxes.empty());
}

TEST(K7TModelManager, ChangeVariantAnsweredNoChangesNothing)
{
    K7TManagers m;
    m.ui.QueueAnswer(k7t::answer::No);
    Fill(*m.image, 0x5A);

    EXPECT_EQ(m.model->ChangeVariant(1, true), 0);
    ASSERT_EQ(m.ui.boxes.size(), 1u);
    EXPECT_EQ(m.ui.boxes[0].text, k7t::kChangeModelQuestion);
    // The low four bits of the style select the button set.
    EXPECT_EQ(m.ui.boxes[0].style & 0x0F, k7t::mb::YesNo);
    EXPECT_EQ(m.model->GetVariant(), 0);
    EXPECT_TRUE(AllBytesAre(*m.image, 0x5A));
    EXPECT_EQ(m.radio->decodes, 0);
    EXPECT_FALSE(m.document.modified);
    EXPECT_EQ(m.document.viewUpdates, 0);
}

TEST(K7TModelManager, ChangeVariantAnsweredYesReplacesAllData)
{
    K7TManagers m;
    // Starts from default data so that the edits below are the only difference.
    m.clone.LoadDefaultData();
    // Edited channel comments and a byte of the transceiver's own area.
    const char* edited = "EDITED    ";
    // Writes 10 bytes for each of 256 rows from 0x500 onwards.
    for (int row = 0; row < 256; ++row)
        m.image->WriteBytes(0x500 + 10 * static_cast<std::uint32_t>(row), reinterpret_cast<const std::uint8_t*>(edited),
                            10);
    // This address lies in the area from 0xF00 up, which a partial load keeps. The whole-image
    // compare below shows that ChangeVariant replaces it too.
    m.image->SetByte(0xF10, 0x12);
    const int decodesBefore = m.radio->decodes;

    m.ui.QueueAnswer(k7t::answer::Yes);
    EXPECT_EQ(m.model->ChangeVariant(1, true), 1);
    EXPECT_EQ(m.ui.boxes.size(), 1u);
    EXPECT_EQ(m.model->GetVariant(), 1);
    EXPECT_TRUE(ImageEquals(*m.image, k7t::FactoryImage(1), 0, 0x1000));
    // After the load, the byte at 0x3F9 equals the new variant, 1.
    EXPECT_EQ(m.image->GetByte(0x3F9), 1);
    EXPECT_EQ(m.radio->decodes, decodesBefore + 1);
    EXPECT_EQ(m.radio->variantByteAtDecode, 1);
    EXPECT_TRUE(m.document.modified);
    EXPECT_EQ(m.document.viewUpdates, 1);
}

TEST(K7TModelManager, ChangeVariantWithoutConfirmationAsksNothing)
{
    K7TManagers m;
    // With confirmation off, no box is shown and the change goes ahead at once.
    EXPECT_EQ(m.model->ChangeVariant(3, false), 1);
    EXPECT_TRUE(m.ui.boxes.empty());
    EXPECT_EQ(m.model->GetVariant(), 3);
    EXPECT_TRUE(ImageEquals(*m.image, k7t::FactoryImage(3), 0, 0x1000));
    EXPECT_TRUE(m.document.modified);
}

TEST(K7TDefaultDataManager, WholeAndPartialLoads)
{
    // Variants 0..3 have factory tables.
    for (int v = 0; v < 4; ++v) {
        K7TManagers m;
        Fill(*m.image, 0x5A);
        // With false, bytes from 0xF00 up are left as they were.
        EXPECT_EQ(m.defaultData->LoadDefaults(v, false), 1);
        EXPECT_TRUE(ImageEquals(*m.image, k7t::FactoryImage(v), 0, 0xF00)) << v;
        for (std::uint32_t a = 0xF00; a < 0x1000; ++a)
            ASSERT_EQ(m.image->GetByte(a), 0x5A) << v << " " << a;  // the transceiver's own area stays

        // With true, the area from 0xF00 up is overwritten as well.
        EXPECT_EQ(m.defaultData->LoadDefaults(v, true), 1);
        EXPECT_TRUE(ImageEquals(*m.image, k7t::FactoryImage(v), 0, 0x1000)) << v;
    }
}

TEST(K7TDefaultDataManager, NegativeVariantMeansTheCurrentOne)
{
    K7TManagers m;
    m.model->SetVariant(3, false);
    // -1 means the current variant, 3 here.
    EXPECT_EQ(m.defaultData->LoadDefaults(-1, true), 1);
    EXPECT_TRUE(ImageEquals(*m.image, k7t::FactoryImage(3), 0, 0x1000));
}

TEST(K7TDefaultDataManager, VariantsWithoutFactoryDataLoadNothing)
{
    // Variants without a factory table return 0 in both modes and leave the image alone.
    for (int v : {4, 5, 255}) {
        K7TManagers m;
        Fill(*m.image, 0x5A);
        EXPECT_EQ(m.defaultData->LoadDefaults(v, true), 0) << v;
        EXPECT_EQ(m.defaultData->LoadDefaults(v, false), 0) << v;
        EXPECT_TRUE(AllBytesAre(*m.image, 0x5A)) << v;
    }
    K7TManagers m;
    m.model->SetVariant(4, false);
    // -1 resolves to the current variant 4, which has no data, so the zeroed image stays zero.
    EXPECT_EQ(m.defaultData->LoadDefaults(-1, true), 0);
    EXPECT_TRUE(AllBytesAre(*m.image, 0));
    EXPECT_TRUE(m.ui.boxes.empty());  // no message for a variant without data
}

TEST(K7TDefaultDataManager, UnwiredManagerLoadsNothing)
{
    // A manager not wired into K7TManagers has no image to load into and returns 0.
    CK7TDefaultDataManager defaults;
    EXPECT_EQ(defaults.LoadDefaults(0, true), 0);
}

// The block is sized once; later blocks may be shorter, never longer.
TEST(CloneInfo, SetBlockNeverGrowsTheBlock)
{
    std::array<std::uint8_t, 32> source{};
    // Each source byte is distinct (0xA0 + i), so any shifted or partial copy would show.
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<std::uint8_t>(0xA0 + i);

    K7TManagers m;
    CCloneInfo& info = *m.model->GetInfo();
    struct Step {
        int len;
        int returned;
        int sizeAfter;
        bool copied;
    };
    // The steps run in order, because each one starts from the block size the previous step left.
    const std::array<Step, 5> steps = {{
        {19, 19, 18, false},  // longer than the block: nothing copied, length returned anyway
        {-1, 18, 18, true},   // negative: the record's block length, 18
        {10, 10, 10, true},   // shorter: the block shrinks to exactly 10 bytes
        {18, 18, 10, false},  // and cannot grow back
        {0, 0, 0, true},
    }};
    for (const Step& step : steps) {
        // Snapshot taken so the steps that copy nothing can prove the block is unchanged.
        std::vector<std::uint8_t> before(info.GetBlock(), info.GetBlock() + info.GetBlockSize());
        EXPECT_EQ(info.SetBlock(source.data(), step.len), step.returned) << step.len;
        ASSERT_EQ(info.GetBlockSize(), step.sizeAfter) << step.len;
        if (step.copied) {
            EXPECT_EQ(std::memcmp(info.GetBlock(), source.data(), static_cast<std::size_t>(step.sizeAfter)), 0)
                << step.len;
        } else {
            EXPECT_EQ(std::vector<std::uint8_t>(info.GetBlock(), info.GetBlock() + info.GetBlockSize()), before)
                << step.len;
        }
    }

    // The generic record's block length is 1.
    CCloneInfo generic;
    generic.InitBlock(1, 0, 1);
    // With -1, the length is the record's block length, which is 1 here.
    EXPECT_EQ(generic.SetBlock(source.data(), -1), 1);
    EXPECT_EQ(generic.GetBlock()[0], 0xA0);
}

TEST(K7TCloneInfo, UpdateFromBlockTakesDestinationAndDetectFlags)
{
    struct Case {
        std::uint8_t destination;
        int variant;
    };
    // Codes outside 0..4 give variant 0, the default; the raw code is kept.
    const std::array<Case, 6> cases = {{{0, 0}, {3, 3}, {4, 4}, {5, 0}, {0x20, 0}, {0xFF, 0}}};
    for (const Case& c : cases) {
        K7TManagers m;
        CK7TCloneInfo& info = *m.model->GetK7TInfo();
        // Starting from variant 2 means a result of 0 shows that UpdateFromBlock really wrote the
        // value.
        info.SetValue(2);
        std::array<std::uint8_t, 18> block{};
        std::memcpy(block.data(), "TRANSCEIVER NO.1", 16);
        // The destination sits at offset 16 and the detect flags at offset 17, right after the
        // 16-byte comment.
        block[16] = c.destination;
        block[17] = 0x05;
        // -1 copies the full 18-byte block.
        info.SetBlock(block.data(), -1);
        info.UpdateFromBlock();
        EXPECT_EQ(info.GetValue(), c.variant) << int{c.destination};
        EXPECT_EQ(m.model->GetVariant(), c.variant);
        EXPECT_EQ(info.m_byDestination, c.destination);
        EXPECT_EQ(info.m_byDetect, 0x05);
        EXPECT_EQ(std::memcmp(info.GetComment(), "TRANSCEIVER NO.1", 16), 0);
    }
}

TEST(K7TCloneInfo, ShortBlockReadsMissingBytesAsZero)
{
    K7TManagers m;
    CK7TCloneInfo& info = *m.model->GetK7TInfo();
    std::array<std::uint8_t, 17> block{};
    block[16] = 3;
    // Passing 17 shrinks the block to 17 bytes, so the detect byte is read as 0.
    info.SetBlock(block.data(), 17);  // the destination arrived, the flags did not
    info.UpdateFromBlock();
    EXPECT_EQ(info.m_byDestination, 3);
    EXPECT_EQ(info.m_byDetect, 0);
    EXPECT_EQ(info.GetValue(), 3);
}

}  // namespace
