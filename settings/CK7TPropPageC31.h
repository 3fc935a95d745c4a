#pragma once

#include "settings/CommonSettings.h"
#include "settings/PropertyPage.h"

class CFilterEdit;
class CNode;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The Common page: the "COMMON"/"NORMAL" items.
class CK7TPropPageC31 : public k7t::PropertyPage {
    Q_OBJECT
public:
    explicit CK7TPropPageC31(CNode* root, QWidget* parent = nullptr);

    // Runs the scrambler code clamp and the WX alert rule.
    void OnSetActive() override;
    // The code field's rules also run when the page is left: OK by the Enter key never
    // takes the focus out of the field, and the code must not skip its clamp.
    bool OnKillActive() override;
    void Exchange(bool save) override;
    void Apply() override;

private:
    void RunRules();

    k7t::CommonSettings m_values;
    QCheckBox* m_beep;
    QCheckBox* m_autoBackLight;
    QCheckBox* m_wxAlert;
    QCheckBox* m_powerSave;
    QCheckBox* m_selfCheck;
    QComboBox* m_scanFunction;
    QComboBox* m_scanTimer;
    QCheckBox* m_autoScan;
    QComboBox* m_lcdSymbolInt;
    QComboBox* m_lcdSymbolUsa;
    QComboBox* m_lcdSymbolCan;
    QComboBox* m_scramUnit;
    CFilterEdit* m_scramCode;
    QLineEdit* m_cloneComment;
};
