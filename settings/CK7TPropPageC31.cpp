#include "settings/CK7TPropPageC31.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "settings/CFilterEdit.h"

namespace {
constexpr int kScramCodeLength = 3;
constexpr int kCloneCommentLength = 16;
}  // namespace

CK7TPropPageC31::CK7TPropPageC31(CNode* root, QWidget* parent)
    : PropertyPage(QStringLiteral(" Common "), parent), m_values(root)
{
    using List = k7t::CommonSettings::List;

    // Controls are created in reading order, which is also their tab order: the left
    // column's frames, then the right column's, then the comment.
    auto* switches = k7t::NewGroup(21267, this);
    m_beep = k7t::NewCheck(21251, switches);
    m_autoBackLight = k7t::NewCheck(21252, switches);
    m_wxAlert = k7t::NewCheck(21253, switches);
    m_powerSave = k7t::NewCheck(21254, switches);
    m_selfCheck = k7t::NewCheck(21266, switches);
    auto* switchesLayout = new QVBoxLayout(switches);
    for (QWidget* box : {m_beep, m_autoBackLight, m_wxAlert, m_powerSave, m_selfCheck})
        switchesLayout->addWidget(box);
    switchesLayout->addStretch();

    auto* scan = k7t::NewGroup(21270, this);
    m_scanFunction = k7t::NewList(m_values.Entries(List::ScanFunction), scan);
    m_scanTimer = k7t::NewList(m_values.Entries(List::ScanTimer), scan);
    auto* scanLayout = new QGridLayout(scan);
    scanLayout->addWidget(k7t::NewLabel(21260, m_scanFunction, scan), 0, 0);
    scanLayout->addWidget(m_scanFunction, 0, 1);
    scanLayout->addWidget(k7t::NewLabel(21261, m_scanTimer, scan), 1, 0);
    scanLayout->addWidget(m_scanTimer, 1, 1);
    m_autoScan = k7t::NewCheck(21262, scan);
    scanLayout->addWidget(m_autoScan, 2, 0, 1, 2);
    scanLayout->setColumnStretch(0, 1);

    auto* lcd = k7t::NewGroup(21268, this);
    m_lcdSymbolInt = k7t::NewList(m_values.Entries(List::LcdSymbolInt), lcd);
    m_lcdSymbolUsa = k7t::NewList(m_values.Entries(List::LcdSymbolUsa), lcd);
    m_lcdSymbolCan = k7t::NewList(m_values.Entries(List::LcdSymbolCan), lcd);
    auto* lcdLayout = new QGridLayout(lcd);
    lcdLayout->addWidget(k7t::NewLabel(21258, m_lcdSymbolInt, lcd), 0, 0);
    lcdLayout->addWidget(m_lcdSymbolInt, 0, 1);
    lcdLayout->addWidget(k7t::NewLabel(21257, m_lcdSymbolUsa, lcd), 1, 0);
    lcdLayout->addWidget(m_lcdSymbolUsa, 1, 1);
    lcdLayout->addWidget(k7t::NewLabel(21259, m_lcdSymbolCan, lcd), 2, 0);
    lcdLayout->addWidget(m_lcdSymbolCan, 2, 1);
    lcdLayout->setColumnStretch(0, 1);
    lcdLayout->setRowStretch(3, 1);

    auto* scrambler = k7t::NewGroup(21269, this);
    m_scramUnit = k7t::NewList(m_values.Entries(List::ScramUnit), scrambler);
    m_scramCode = new CFilterEdit(scrambler);
    m_scramCode->SetAllowedCharacters("01234567890");
    m_scramCode->setMaxLength(kScramCodeLength);
    auto* scramblerLayout = new QGridLayout(scrambler);
    scramblerLayout->addWidget(k7t::NewLabel(21263, m_scramUnit, scrambler), 0, 0);
    scramblerLayout->addWidget(m_scramUnit, 0, 1);
    scramblerLayout->addWidget(k7t::NewLabel(21264, m_scramCode, scrambler), 1, 0);
    scramblerLayout->addWidget(m_scramCode, 1, 1);
    scramblerLayout->setColumnStretch(0, 1);
    scramblerLayout->setRowStretch(2, 1);

    m_cloneComment = new QLineEdit(this);
    m_cloneComment->setMaxLength(kCloneCommentLength);
    auto* commentLabel = k7t::NewLabel(21265, m_cloneComment, this);

    // The right column's fields share one width, as the lists of a template do.
    const int fieldWidth =
        std::max({m_lcdSymbolInt->sizeHint().width(), m_scramUnit->sizeHint().width(), k7t::DialogUnitsX(this, 50)});
    for (QWidget* field : {static_cast<QWidget*>(m_lcdSymbolInt), static_cast<QWidget*>(m_lcdSymbolUsa),
                           static_cast<QWidget*>(m_lcdSymbolCan), static_cast<QWidget*>(m_scramUnit),
                           static_cast<QWidget*>(m_scramCode)})
        field->setFixedWidth(fieldWidth);
    k7t::SetEditWidth(m_cloneComment, 85, kCloneCommentLength);

    auto* layout = new QGridLayout(this);
    layout->addWidget(switches, 0, 0);
    layout->addWidget(scan, 1, 0);
    layout->addWidget(lcd, 0, 1);
    layout->addWidget(scrambler, 1, 1);
    auto* commentRow = new QHBoxLayout;
    commentRow->addStretch();
    commentRow->addWidget(commentLabel);
    commentRow->addWidget(m_cloneComment);
    layout->addLayout(commentRow, 2, 0, 1, 2);
    // The frames share what the tallest page leaves over.
    layout->setRowStretch(0, 3);
    layout->setRowStretch(1, 2);

    Exchange(false);

    // The unit's list and the code field carry the page's rules; only the person's own
    // changes run them, not the exchange.
    connect(m_scramUnit, &QComboBox::activated, this, [this] { RunRules(); });
    connect(m_scramCode, &CFilterEdit::FocusLost, this, [this] { RunRules(); });
}

void CK7TPropPageC31::RunRules()
{
    Exchange(true);
    m_values.ClampScramCode();
    const bool wxAlertUsable = m_values.ApplyWxAlertRule();
    Exchange(false);
    m_wxAlert->setEnabled(wxAlertUsable);
}

void CK7TPropPageC31::OnSetActive()
{
    RunRules();
}

bool CK7TPropPageC31::OnKillActive()
{
    RunRules();
    return true;
}

void CK7TPropPageC31::Exchange(bool save)
{
    k7t::Exchange(save, m_beep, m_values.beep);
    k7t::Exchange(save, m_autoBackLight, m_values.autoBackLight);
    k7t::Exchange(save, m_wxAlert, m_values.wxAlert);
    k7t::Exchange(save, m_powerSave, m_values.powerSave);
    k7t::Exchange(save, m_selfCheck, m_values.selfCheck);
    k7t::Exchange(save, m_autoScan, m_values.autoScan);
    k7t::Exchange(save, m_scanFunction, m_values.scanFunction);
    k7t::Exchange(save, m_scanTimer, m_values.scanTimer);
    k7t::Exchange(save, m_scramUnit, m_values.scramUnit);
    k7t::Exchange(save, m_lcdSymbolUsa, m_values.lcdSymbolUsa);
    k7t::Exchange(save, m_lcdSymbolInt, m_values.lcdSymbolInt);
    k7t::Exchange(save, m_lcdSymbolCan, m_values.lcdSymbolCan);
    k7t::Exchange(save, m_scramCode, m_values.scramCode);
    k7t::Exchange(save, m_cloneComment, m_values.cloneComment);
}

void CK7TPropPageC31::Apply()
{
    m_values.Apply();
}
