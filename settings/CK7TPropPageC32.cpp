#include "settings/CK7TPropPageC32.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/UiServices.h"
#include "res/Strings.h"
#include "settings/CFilterEdit.h"

CK7TPropPageC32::CK7TPropPageC32(CNode* root, k7t::UiServices& ui, QWidget* parent)
    : PropertyPage(QStringLiteral(" ATIS Code "), parent), m_values(root), m_ui(ui)
{
    auto* frame = k7t::NewGroup(22201, this);
    m_txWithout = k7t::NewCheck(22206, frame);
    m_useInt = k7t::NewCheck(22208, frame);
    m_useUsa = k7t::NewCheck(22209, frame);
    m_useCan = k7t::NewCheck(22210, frame);
    m_idCode = new CFilterEdit(frame);
    m_idCode->SetClassMask(k7t::CharFilter::Digit);
    m_idCode->setMaxLength(static_cast<int>(k7t::AtisSettings::kCodeLength));
    k7t::SetEditWidth(m_idCode, 47, static_cast<int>(k7t::AtisSettings::kCodeLength));
    auto* codeLabel = k7t::NewLabel(22202, m_idCode, frame);
    auto* codeHint = k7t::NewLabel(22203, nullptr, frame);

    // The use boxes are indented under "TX Without ATIS".
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(m_txWithout);
    auto* useBoxes = new QVBoxLayout;
    useBoxes->setContentsMargins(k7t::DialogUnitsX(this, 11), 0, 0, 0);
    for (QWidget* box : {m_useInt, m_useUsa, m_useCan})
        useBoxes->addWidget(box);
    boxes->addLayout(useBoxes);
    boxes->addStretch();

    auto* code = new QGridLayout;
    code->addWidget(codeLabel, 0, 0);
    code->addWidget(m_idCode, 0, 1);
    code->addWidget(codeHint, 1, 0);
    code->setRowStretch(2, 1);

    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addLayout(boxes);
    frameLayout->addSpacing(k7t::DialogUnitsX(this, 12));
    frameLayout->addLayout(code);
    frameLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    Exchange(false);
}

bool CK7TPropPageC32::OnKillActive()
{
    Exchange(true);
    if (m_values.CanLeave())
        return true;
    m_ui.MessageBox(k7t::LoadString(k7t::IDS_ILLEGAL_ATIS_ID_CODE), k7t::mb::Ok);
    m_idCode->setFocus(Qt::OtherFocusReason);
    return false;
}

void CK7TPropPageC32::Exchange(bool save)
{
    k7t::Exchange(save, m_txWithout, m_values.txWithout);
    k7t::Exchange(save, m_useInt, m_values.useInt);
    k7t::Exchange(save, m_useUsa, m_values.useUsa);
    k7t::Exchange(save, m_useCan, m_values.useCan);
    k7t::Exchange(save, m_idCode, m_values.idCode);
}

void CK7TPropPageC32::Apply()
{
    m_values.Apply();
}
