#pragma once

#include "settings/ExpertSettings.h"
#include "settings/PropertyPage.h"

class CFilterEdit;
class CNode;
class QCheckBox;
class QComboBox;

// The Expert page: the set-mode items and the "COMMON"/"EXPERT" items.
class CK7TPropPageC33 : public k7t::PropertyPage {
    Q_OBJECT
public:
    explicit CK7TPropPageC33(CNode* root, QWidget* parent = nullptr);

    // Runs the WX rule.
    void OnSetActive() override;
    void Exchange(bool save) override;
    void Apply() override;

private:
    void RunWxRule();

    k7t::ExpertSettings m_values;
    QCheckBox* m_setModeWxAlert;
    QCheckBox* m_setModeScanFunction;
    QCheckBox* m_setModeScanTimer;
    QCheckBox* m_setModeAutoScan;
    QCheckBox* m_setModeAutoBackLight;
    QCheckBox* m_setModePowerSave;
    QCheckBox* m_setModeSelfCheck;
    QCheckBox* m_usableUsa;
    QCheckBox* m_usableCan;
    QCheckBox* m_usableWx;
    QCheckBox* m_tot;
    QCheckBox* m_channelExtention;
    QComboBox* m_txPower;
    QComboBox* m_pttDuringScan;
    QComboBox* m_dualTriWatch;
    QCheckBox* m_psaveCh;
    QCheckBox* m_psaveDualTri;
    QCheckBox* m_psaveScan;
    CFilterEdit* m_startTimer1;
    CFilterEdit* m_startTimer2;
};
