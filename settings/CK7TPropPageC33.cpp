#include "settings/CK7TPropPageC33.h"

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

CFilterEdit* NewTimerEdit(QWidget* parent)
{
    auto* edit = new CFilterEdit(parent);
    edit->SetAllowedCharacters("01234567890.");
    edit->setMaxLength(kTimerLength);
    k7t::SetEditWidth(edit, 35, kTimerLength);
    return edit;
}

}  // namespace

CK7TPropPageC33::CK7TPropPageC33(CNode* root, QWidget* parent)
    : PropertyPage(QStringLiteral(" Expert "), parent), m_values(root)
{
    using List = k7t::ExpertSettings::List;

    auto* setMode = k7t::NewGroup(25201, this);
    m_setModeWxAlert = k7t::NewCheck(25202, setMode);
    m_setModeScanFunction = k7t::NewCheck(25203, setMode);
    m_setModeScanTimer = k7t::NewCheck(25204, setMode);
    m_setModeAutoScan = k7t::NewCheck(25205, setMode);
    m_setModeAutoBackLight = k7t::NewCheck(25207, setMode);
    m_setModePowerSave = k7t::NewCheck(25208, setMode);
    m_setModeSelfCheck = k7t::NewCheck(25209, setMode);
    auto* setModeLayout = new QVBoxLayout(setMode);
    for (QWidget* box : {m_setModeWxAlert, m_setModeScanFunction, m_setModeScanTimer, m_setModeAutoScan,
                         m_setModeAutoBackLight, m_setModePowerSave, m_setModeSelfCheck})
        setModeLayout->addWidget(box);
    setModeLayout->addStretch();

    auto* usable = k7t::NewGroup(25228, this);
    m_usableUsa = k7t::NewCheck(25224, usable);
    m_usableCan = k7t::NewCheck(25226, usable);
    m_usableWx = k7t::NewCheck(25225, usable);
    auto* usableLayout = new QVBoxLayout(usable);
    for (QWidget* box : {m_usableUsa, m_usableCan, m_usableWx})
        usableLayout->addWidget(box);
    usableLayout->addStretch();

    auto* functions = k7t::NewGroup(25211, this);
    m_tot = k7t::NewCheck(25212, functions);
    m_channelExtention = k7t::NewCheck(25216, functions);
    m_txPower = k7t::NewList(m_values.Entries(List::TxPower), functions);
    m_pttDuringScan = k7t::NewList(m_values.Entries(List::PttDuringScan), functions);
    m_dualTriWatch = k7t::NewList(m_values.Entries(List::DualTriWatch), functions);
    auto* functionsLayout = new QGridLayout(functions);
    functionsLayout->addWidget(m_tot, 0, 0, 1, 2);
    functionsLayout->addWidget(m_channelExtention, 1, 0, 1, 2);
    functionsLayout->addWidget(k7t::NewLabel(25215, m_txPower, functions), 2, 0);
    functionsLayout->addWidget(m_txPower, 2, 1);
    functionsLayout->addWidget(k7t::NewLabel(25213, m_pttDuringScan, functions), 3, 0);
    functionsLayout->addWidget(m_pttDuringScan, 3, 1);
    functionsLayout->addWidget(k7t::NewLabel(25214, m_dualTriWatch, functions), 4, 0);
    functionsLayout->addWidget(m_dualTriWatch, 4, 1);
    functionsLayout->setColumnStretch(0, 1);
    functionsLayout->setRowStretch(5, 1);
    const int listWidth = std::max(m_dualTriWatch->sizeHint().width(), k7t::DialogUnitsX(this, 72));
    for (QWidget* list : {m_txPower, m_pttDuringScan, m_dualTriWatch})
        list->setFixedWidth(listWidth);

    auto* powerSave = k7t::NewGroup(25217, this);
    m_psaveCh = k7t::NewCheck(25227, powerSave);
    m_psaveDualTri = k7t::NewCheck(25218, powerSave);
    m_psaveScan = k7t::NewCheck(25219, powerSave);
    m_startTimer1 = NewTimerEdit(powerSave);
    m_startTimer2 = NewTimerEdit(powerSave);
    auto* powerSaveLayout = new QGridLayout(powerSave);
    auto* psaveBoxes = new QHBoxLayout;
    for (QWidget* box : {m_psaveCh, m_psaveDualTri, m_psaveScan})
        psaveBoxes->addWidget(box);
    psaveBoxes->addStretch();
    powerSaveLayout->addLayout(psaveBoxes, 0, 0, 1, 2);
    powerSaveLayout->addWidget(k7t::NewLabel(25220, m_startTimer1, powerSave), 1, 0);
    powerSaveLayout->addWidget(m_startTimer1, 1, 1);
    powerSaveLayout->addWidget(k7t::NewLabel(25221, m_startTimer2, powerSave), 2, 0);
    powerSaveLayout->addWidget(m_startTimer2, 2, 1);
    powerSaveLayout->setColumnStretch(0, 1);
    powerSaveLayout->setRowStretch(3, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(setMode, 0, 0);
    layout->addWidget(usable, 1, 0);
    layout->addWidget(functions, 0, 1);
    layout->addWidget(powerSave, 1, 1);
    layout->setRowStretch(2, 1);

    Exchange(false);

    connect(m_usableWx, &QCheckBox::clicked, this, [this] { RunWxRule(); });
}

void CK7TPropPageC33::RunWxRule()
{
    Exchange(true);
    m_values.ApplyWxRule();
    Exchange(false);
    Exchange(true);
    m_setModeWxAlert->setEnabled(m_usableWx->isChecked());
}

void CK7TPropPageC33::OnSetActive()
{
    RunWxRule();
}

void CK7TPropPageC33::Exchange(bool save)
{
    k7t::Exchange(save, m_setModeWxAlert, m_values.setModeWxAlert);
    k7t::Exchange(save, m_setModeScanFunction, m_values.setModeScanFunction);
    k7t::Exchange(save, m_setModeScanTimer, m_values.setModeScanTimer);
    k7t::Exchange(save, m_setModeAutoScan, m_values.setModeAutoScan);
    k7t::Exchange(save, m_setModeAutoBackLight, m_values.setModeAutoBackLight);
    k7t::Exchange(save, m_setModePowerSave, m_values.setModePowerSave);
    k7t::Exchange(save, m_setModeSelfCheck, m_values.setModeSelfCheck);
    k7t::Exchange(save, m_usableUsa, m_values.usableUsa);
    k7t::Exchange(save, m_usableCan, m_values.usableCan);
    k7t::Exchange(save, m_usableWx, m_values.usableWx);
    k7t::Exchange(save, m_tot, m_values.tot);
    k7t::Exchange(save, m_channelExtention, m_values.channelExtention);
    k7t::Exchange(save, m_txPower, m_values.txPower);
    k7t::Exchange(save, m_pttDuringScan, m_values.pttDuringScan);
    k7t::Exchange(save, m_dualTriWatch, m_values.dualTriWatch);
    k7t::Exchange(save, m_psaveCh, m_values.psaveCh);
    k7t::Exchange(save, m_psaveDualTri, m_values.psaveDualTri);
    k7t::Exchange(save, m_psaveScan, m_values.psaveScan);
    k7t::Exchange(save, m_startTimer1, m_values.startTimer1);
    k7t::Exchange(save, m_startTimer2, m_values.startTimer2);
}

void CK7TPropPageC33::Apply()
{
    m_values.Apply();
}
