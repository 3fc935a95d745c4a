#include "model/CK7TAdjustDataManager.h"

#include <cstdint>
#include <string_view>

#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "model/CRadioDataManager.h"

namespace {

enum class Op {
    Set,                // the byte becomes `value`
    ClearBits,          // the bits of `value` are cleared, the others kept
    PriorityCopies,     // three bytes: "PRIOCH" of USA, INT, CAN
    FirstWeatherShown,  // the lowest weather channel with "ATR" 0 ("Appear"), else 0
    ModelText,          // "OZ-K7TU" and 0xAA
    TxPowerSelect,      // 4 when the power byte 0x3D7 is 1 (5 W), else 2
    Variant,            // the current variant index
    UsaChannelsFlag,    // 0 for variant USA with "UsableCH-USA" on, else 1
};

constexpr std::uint8_t kModelBytes[] = {'O', 'Z', '-', 'K', '7', 'T', 'U', 0xAA};
constexpr std::string_view kImageGroups[] = {"USA", "INT", "CAN"};
constexpr std::uint32_t kTxPowerByte = 0x3D7;
constexpr std::uint32_t kVariantByte = 0x3F9;
constexpr int kWeatherChannels = 10;
constexpr int kUsaVariant = 0;

struct Step {
    Op op;
    std::uint32_t address;
    unsigned value = 0;
};

// In the order the transceiver's bytes are written before a clone write.
// clang-format off
constexpr Step kSteps[] = {
    {Op::PriorityCopies, 0x3B0},
    {Op::FirstWeatherShown, 0x3B3},
    {Op::ModelText, 0x3F0},
    {Op::Set, 0x3F8, 1},
    {Op::Set, 0x3B7, 0},
    {Op::ClearBits, 0x3B8, 0x0B},  // bits 0, 1 and 3
    {Op::Set, 0x3BB, 0},
    {Op::Set, 0x3BC, 0},
    {Op::Set, 0x3BD, 0},  // "MEMOCH": the transceiver always receives 0
    {Op::Set, 0x3B4, 0x20},
    {Op::Set, 0x3B5, 0},
    {Op::TxPowerSelect, 0x3EF},
    {Op::Variant, kVariantByte},
    {Op::UsaChannelsFlag, 0x3B6},
    {Op::ClearBits, 0x3BF, 0x20},  // bit 5
};
// clang-format on

int NodeValue(const CNode* root, std::initializer_list<std::string_view> path)
{
    const CNode* node = root ? root->GetPath(path) : nullptr;
    return node ? node->GetValue() : 0;
}

int FirstWeatherShown(const CNode* root)
{
    const CNode* weather = root ? root->GetChild("WXCH") : nullptr;
    for (int n = 0; weather && n < kWeatherChannels; ++n) {
        const CNode* channel = weather->GetChild(k7t::ChannelName(n));
        const CNode* atr = channel ? channel->GetChild("ATR") : nullptr;
        if (atr && atr->GetValue() == 0)
            return n;
    }
    return 0;
}

}  // namespace

int CK7TAdjustDataManager::Adjust()
{
    CEepromImage* image = m_pCloneManager ? m_pCloneManager->GetImage() : nullptr;
    if (!image)
        return 1;
    CRadioDataManager* radio = m_pCloneManager->GetRadioDataManager();
    const CNode* root = radio ? radio->GetRoot() : nullptr;
    // Without a model manager the image keeps the variant it already names.
    const CModelManager* model = m_pCloneManager->GetModelManager();
    const int variant = model ? model->GetVariant() : image->GetByte(kVariantByte);

    for (const Step& step : kSteps) {
        switch (step.op) {
        case Op::Set:
            image->SetByte(step.address, step.value);
            break;
        case Op::ClearBits:
            image->SetByte(step.address, image->GetByte(step.address) & ~step.value & 0xFFu);
            break;
        case Op::PriorityCopies:
            for (std::uint32_t g = 0; g < 3; ++g)
                image->SetByte(step.address + g,
                               static_cast<unsigned>(NodeValue(root, {"CH", kImageGroups[g], "PRIOCH"})) & 0xFFu);
            break;
        case Op::FirstWeatherShown:
            image->SetByte(step.address, static_cast<unsigned>(FirstWeatherShown(root)));
            break;
        case Op::ModelText:
            image->WriteBytes(step.address, kModelBytes, sizeof kModelBytes);
            break;
        case Op::TxPowerSelect:
            image->SetByte(step.address, image->GetByte(kTxPowerByte) == 1 ? 4u : 2u);
            break;
        case Op::Variant:
            image->SetByte(step.address, static_cast<unsigned>(variant) & 0xFFu);
            break;
        case Op::UsaChannelsFlag: {
            const bool usa = variant == kUsaVariant && NodeValue(root, {"COMMON", "EXPERT", "UsableCH-USA"}) != 0;
            image->SetByte(step.address, usa ? 0u : 1u);
            break;
        }
        }
    }
    return 1;
}
