/*
 * Stacks the ATIS frames in one column and keeps the page open while the ID code is incomplete.
 * OnKillActive takes the controls into the members, asks CanLeave, and on failure warns and puts
 * the focus into the code field.
 */
#include "settings/CK7TPropPageC32.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "platform/UiServices.h"
#include "res/Strings.h"
#include "settings/SettingsForm.h"

CK7TPropPageC32::CK7TPropPageC32(CNode* root, k7t::UiServices& ui, QWidget* parent)
    : PropertyPage(k7t::SettingsPage::Atis, parent), m_values(root), m_ui(ui)
{
    const k7t::SettingsForm& form = MakeForm(m_values);
    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* frame : form.Frames())
        layout->addWidget(frame);

    Exchange(false);
}

bool CK7TPropPageC32::OnKillActive()
{
    Exchange(true);
    if (m_values.CanLeave())
        return true;
    m_ui.MessageBox(k7t::LoadString(k7t::IDS_ILLEGAL_ATIS_ID_CODE), k7t::mb::Ok);
    Form().Control("ATIS.IDCode")->setFocus(Qt::OtherFocusReason);
    return false;
}
