#include "settings/CK7TPropPageC34.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "settings/CFilterEdit.h"

namespace {
constexpr int kTimerLength = 5;
constexpr int kFirstPllLabel = 26212;
}  // namespace

CK7TPropPageC34::CK7TPropPageC34(CNode* root, QWidget* parent)
    : PropertyPage(QStringLiteral(" Maker Reserved "), parent), m_values(root)
{
    auto* frame = k7t::NewGroup(26201, this);
    auto* frameLayout = new QGridLayout(frame);
    int row = 0;
    for (auto [edit, label] : {std::pair{&m_offTimer1, 26202},
                               {&m_onTimer1, 26203},
                               {&m_onTimer2, 26204},
                               {&m_dualWatchTimer, 26205},
                               {&m_autoScanStartTimer, 26206},
                               {&m_totTimer, 26207},
                               {&m_rMuteDelay, 26208}}) {
        *edit = new CFilterEdit(frame);
        (*edit)->SetAllowedCharacters("01234567890.");
        (*edit)->setMaxLength(kTimerLength);
        k7t::SetEditWidth(*edit, 30, kTimerLength);
        frameLayout->addWidget(k7t::NewLabel(label, *edit, frame), row, 0);
        frameLayout->addWidget(*edit, row, 1);
        ++row;
    }
    m_usaInitial = k7t::NewCheck(26209, frame);
    m_taMode = k7t::NewCheck(26210, frame);
    frameLayout->addWidget(m_usaInitial, row++, 0, 1, 2);
    frameLayout->addWidget(m_taMode, row++, 0, 1, 2);
    frameLayout->setRowStretch(row, 1);

    // The PLL adjustments: lists of "0" ... "255", hidden from everyone.
    m_pllGroup = k7t::NewGroup(26211, this);
    QStringList numbers;
    for (int n = 0; n < 256; ++n)
        numbers.append(QString::number(n));
    auto* pllLayout = new QGridLayout(m_pllGroup);
    for (std::size_t k = 0; k < m_pll.size(); ++k) {
        m_pll[k] = new QComboBox(m_pllGroup);
        m_pll[k]->addItems(numbers);
        const int label = kFirstPllLabel + static_cast<int>(k);
        pllLayout->addWidget(k7t::NewLabel(label, m_pll[k], m_pllGroup), static_cast<int>(k), 0);
        pllLayout->addWidget(m_pll[k], static_cast<int>(k), 1);
    }
    m_pllGroup->setVisible(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_pllGroup);
    layout->addStretch();

    Exchange(false);
}

void CK7TPropPageC34::Exchange(bool save)
{
    k7t::Exchange(save, m_offTimer1, m_values.offTimer1);
    k7t::Exchange(save, m_onTimer1, m_values.onTimer1);
    k7t::Exchange(save, m_onTimer2, m_values.onTimer2);
    k7t::Exchange(save, m_dualWatchTimer, m_values.dualWatchTimer);
    k7t::Exchange(save, m_autoScanStartTimer, m_values.autoScanStartTimer);
    k7t::Exchange(save, m_totTimer, m_values.totTimer);
    k7t::Exchange(save, m_rMuteDelay, m_values.rMuteDelay);
    k7t::Exchange(save, m_usaInitial, m_values.usaInitial);
    k7t::Exchange(save, m_taMode, m_values.taMode);
    for (std::size_t k = 0; k < m_pll.size(); ++k)
        k7t::Exchange(save, m_pll[k], m_values.pll[k]);
}

void CK7TPropPageC34::Apply()
{
    m_values.Apply();
}
