#pragma once

#include <array>

#include "settings/MakerReservedSettings.h"
#include "settings/PropertyPage.h"

class CFilterEdit;
class CNode;
class QCheckBox;
class QComboBox;
class QGroupBox;

// The Maker Reserved page: the maker adjustments, only in maker-reserve mode. The PLL
// lists exist but stay hidden; they write back what they read.
class CK7TPropPageC34 : public k7t::PropertyPage {
    Q_OBJECT
public:
    explicit CK7TPropPageC34(CNode* root, QWidget* parent = nullptr);

    void Exchange(bool save) override;
    void Apply() override;

private:
    k7t::MakerReservedSettings m_values;
    CFilterEdit* m_offTimer1;
    CFilterEdit* m_onTimer1;
    CFilterEdit* m_onTimer2;
    CFilterEdit* m_dualWatchTimer;
    CFilterEdit* m_autoScanStartTimer;
    CFilterEdit* m_totTimer;
    CFilterEdit* m_rMuteDelay;
    QCheckBox* m_usaInitial;
    QCheckBox* m_taMode;
    QGroupBox* m_pllGroup;
    std::array<QComboBox*, k7t::MakerReservedSettings::kPllNodes.size()> m_pll{};
};
