// The printed channel plan's pages: whatever the data, the last page is never left with a
// few lines.
#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>
#include <QtTest>

#include "document/ChannelPlan.h"
#include "document/SettingsLayout.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "platform/qt/PlanPdf.h"

class PlanLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void lastPageHoldsAPageOfSettings_data();
    void lastPageHoldsAPageOfSettings();
};

void PlanLayoutTest::lastPageHoldsAPageOfSettings_data()
{
    QTest::addColumn<bool>("makerReserve");
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << false << int(QPageSize::A4);
    QTest::newRow("Letter") << false << int(QPageSize::Letter);
    QTest::newRow("A4, maker-reserve mode") << true << int(QPageSize::A4);
}

void PlanLayoutTest::lastPageHoldsAPageOfSettings()
{
    QFETCH(bool, makerReserve);
    QFETCH(int, paper);
    CK7TRadioDataManager radio;
    CNode* root = radio.GetRoot();
    const k7t::ChannelPlanHeader header{"boat.zcf", "USA", "2026-12-13", makerReserve};
    // No channel in use but those the steps below add.
    for (const char* group : {"INT", "USA", "CAN"}) {
        for (int row = 0; row < 256; ++row)
            k7t::SettingNode(root, std::string("CH.") + group + ".CH" + std::to_string(row) + ".INH")->SetValue(1);
    }
    // Channels of the INT group come into use a few at a time, moving the plan's end
    // across page breaks.
    for (int channels = 0; channels <= 144; channels += 8) {
        for (int row = 0; row < channels; ++row)
            k7t::SettingNode(root, "CH.INT.CH" + std::to_string(row) + ".INH")->SetValue(0);
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        const auto plan = k7t::ChannelPlanTextDocument(QString::fromStdString(k7t::ChannelPlanHtml(root, header)));
        if (channels == 24 && paper == int(QPageSize::Letter))
            qputenv("H2DBG", "1");
        else
            qunsetenv("H2DBG");
        const k7t::PlanPages pages = k7t::PaginatePlan(*plan, &writer);
        const QByteArray where = QByteArray::number(channels) + " channels: " + QByteArray::number(pages.pages) +
                                 " pages, the last " + QByteArray::number(pages.lastPageFill) + " full";
        // The smallest page of settings (the maker's) is a sixth of a page.
        QVERIFY2(pages.pages == 1 || pages.lastPageFill >= 0.15, where.constData());
    }
}

QTEST_MAIN(PlanLayoutTest)
#include "PlanLayoutTest.moc"
