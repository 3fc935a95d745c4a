/*
 * Tests how the channel lists paint their cells. A list's viewport is rendered into a paint device
 * that keeps each drawn text with its box, and the tests check the texts, their insets, the way
 * cut texts end in dots, and highlight pixels in grabbed images. `init` gives each test a fresh
 * host and a shown, exposed frame switched to the weather list. `cleanup` destroys the frame
 * before the host it was built over. Pixel positions are scaled by the grabbed image's device
 * pixel ratio, because `grab` returns device pixels.
 */
#include <QHeaderView>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include "FakeViewHost.h"
#include "ViewTestSupport.h"
#include "model/K7TListRows.h"
#include "tests/support/DarkStyle.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TListView.h"
#include "views/CK7TWxchView.h"
#include "views/ListCellDelegate.h"
#include "views/ListRowsModel.h"

namespace {

// A paint device that keeps every text a widget draws, where it draws it: the tests read
// what the person sees rather than what the code meant to draw.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QRectF box;  // in the painted widget's coordinates
    };

    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    // Returns a copy of the recorded texts in drawing order.
    std::vector<Text> texts() const { return m_engine.texts; }

    // The texts whose middle lies in `area`.
    std::vector<Text> In(const QRect& area) const
    {
        // A text counts when the centre of its box, rounded to a point, lies in `area`. For
        // example, a box from x 2 to x 14 is found through x 8.
        std::vector<Text> found;
        for (const Text& t : m_engine.texts)
            if (area.contains(t.box.center().toPoint()))
                found.push_back(t);
        return found;
    }

protected:
    // Reports a 96-dpi, 32-bit device of the given size with a pixel ratio of 1, so the recorded
    // boxes come out in the widget's logical pixels.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Draws nothing: pixmaps, polygons and paths are dropped, and only text items are kept.
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // The painter sends its transform only when it changes, so the last one is kept and
            // used to map every later text into widget coordinates.
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // `p` lies on the baseline, so the box starts one ascent above it and is ascent plus
            // descent tall. For example, `p.y` 20, ascent 11 and descent 3 give top 9 and height
            // 14.
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.push_back({item.text(), m_transform.mapRect(box)});
        }
        Type type() const override { return QPaintEngine::User; }

        std::vector<Text> texts;

    private:
        QTransform m_transform;
    };

    QSize m_size;
    // Mutable because `paintEngine` is const yet must hand out the engine that records.
    mutable Engine m_engine;
};

}  // namespace

class ListDrawingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<k7t::test::FakeViewHost> host;
    std::unique_ptr<CK7TListFrame> frame;

    CK7TWxchView* Weather() const { return static_cast<CK7TWxchView*>(frame->List(k7t::kWxList)); }

    // Paints the viewport's current contents afresh into a new recorder of the viewport's size.
    // The recorder owns the recorded texts.
    std::unique_ptr<TextRecorder> Record(CListViewExs* list) const
    {
        auto recorder = std::make_unique<TextRecorder>(list->viewport()->size());
        list->viewport()->render(recorder.get());
        return recorder;
    }

    // The cell's rectangle in viewport coordinates, the same coordinates the recorder uses.
    QRect Cell(CListViewExs* list, int row, int column) const
    {
        return list->visualRect(list->Rows().index(row, column));
    }

private slots:
    void initTestCase() { k7t::test::QuietOffscreenWarnings(); }

    void init()
    {
        host = std::make_unique<k7t::test::FakeViewHost>();
        frame = std::make_unique<CK7TListFrame>(*host);
        host->listFrame = frame.get();
        frame->resize(700, 300);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // The list is switched through the host, as the tree would do it. `processEvents` lets the
        // switch and its repaint settle.
        host->ShowList(k7t::kWxList);
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        // The frame goes first because it was built over `*host`.
        frame.reset();
        host.reset();
    }

    // A text that fits: column 0 always from the left, 2 pixels in (even where its
    // record asks for the right); other columns in their alignment, 6 pixels in.
    void textsThatFitKeepTheirAlignment()
    {
        CK7TWxchView* weather = Weather();
        // Yields an empty `Text` unless exactly one text lies in the cell, so a missing or doubled
        // text fails the comparisons below.
        auto drawnIn = [this](CListViewExs* list, int row, int column) {
            const auto texts = Record(list)->In(Cell(list, row, column));
            return texts.size() == 1 ? texts[0] : TextRecorder::Text{};
        };
        const QRect number = Cell(weather, 9, 0);
        const TextRecorder::Text ten = drawnIn(weather, 9, 0);
        QCOMPARE(ten.text, QStringLiteral("10"));
        // Every position check allows one pixel either way.
        QVERIFY2(qAbs(ten.box.left() - (number.left() + 2)) <= 1.0, qPrintable(QString::number(ten.box.left())));
        const QRect attribute = Cell(weather, 0, 1);
        QVERIFY(qAbs(drawnIn(weather, 0, 1).box.left() - (attribute.left() + 6)) <= 1.0);

        CListViewExs* free = frame->List(k7t::kFreeList);
        host->ShowList(k7t::kFreeList);
        // Column 1 of the free list is widened to 150 pixels so its text fits whole and keeps its
        // right alignment.
        free->header()->resizeSection(1, 150);
        QCoreApplication::processEvents();
        const QRect rx = Cell(free, 0, 1);
        const TextRecorder::Text frequency = drawnIn(free, 0, 1);
        QCOMPARE(frequency.text, free->CellText(0, 1));
        // `QRect::right()` is `left + width - 1`, so 1 is added back before taking the 6-pixel
        // inset off the cell's right edge.
        QVERIFY2(qAbs(frequency.box.right() - (rx.right() + 1 - 6)) <= 1.0,
                 qPrintable(QString("%1 vs %2").arg(frequency.box.right()).arg(rx.right())));
    }

    // Shortened texts: whole characters cut, "..." appended, drawn from the left even in a
    // right-aligned column, and the result with its margin fits the cell.
    void cutTextsEndInDotsAndGoLeft_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("inset");
        // `margin` is the room the cell needs besides the text, and `inset` is where the text
        // starts. Column 0 uses 4 and 2, the other columns 12 and 6.
        QTest::newRow("column 0") << int(k7t::kIntList) << 0 << 30 << 4 << 2;
        QTest::newRow("right-aligned column") << int(k7t::kFreeList) << 1 << 50 << 12 << 6;
        QTest::newRow("left-aligned column") << int(k7t::kWxList) << 1 << 50 << 12 << 6;
        // A 20-pixel column leaves 8 pixels for the text after the 12-pixel margin, so a single
        // kept character is allowed here.
        QTest::newRow("one character left") << int(k7t::kWxList) << 1 << 20 << 12 << 6;
    }

    void cutTextsEndInDotsAndGoLeft()
    {
        QFETCH(int, list);
        QFETCH(int, column);
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, inset);
        const int row = 1;
        CListViewExs* view = frame->List(list);
        host->ShowList(list);
        const QString full = view->CellText(row, column);
        QVERIFY(!full.isEmpty());
        view->header()->resizeSection(column, width);
        QCoreApplication::processEvents();
        const auto recorder = Record(view);
        const QRect cell = Cell(view, row, column);
        // A cut text may overhang its cell (texts are not clipped): find it by its start.
        std::vector<TextRecorder::Text> drawn;
        // Each text's start is probed one pixel inside its top-left corner, because the exact
        // corner can fall on the cell's border.
        for (const auto& t : recorder->texts())
            if (cell.contains(t.box.topLeft().toPoint() + QPoint(1, 1)))
                drawn.push_back(t);
        QCOMPARE(drawn.size(), std::size_t(1));
        const QString text = drawn[0].text;
        QVERIFY2(text.endsWith(QLatin1String("...")), qPrintable(text));
        // `chopped(3)` drops the dots. What remains must be a non-empty, strictly shorter prefix
        // of the full text.
        const QString kept = text.chopped(3);
        QVERIFY(!kept.isEmpty());
        QVERIFY(full.startsWith(kept));
        QVERIFY(kept.size() < full.size());
        QVERIFY2(qAbs(drawn[0].box.left() - (cell.left() + inset)) <= 1.0,
                 qPrintable(QString::number(drawn[0].box.left())));
        const QFontMetrics metrics(view->font());
        // The tight-fit checks run only when more than one character is kept. For example, width
        // 50 and margin 12 leave 38 pixels for the text with its dots, and one more character plus
        // dots must exceed 38.
        if (kept.size() > 1) {
            QVERIFY(metrics.horizontalAdvance(text) + margin <= width);
            // One more character would not have fitted.
            QVERIFY(metrics.horizontalAdvance(full.left(kept.size() + 1) + "...") + margin > width);
        }
    }

    void emptyCellsDrawNothing()
    {
        CK7TWxchView* list = Weather();
        const auto recorder = Record(list);
        // Column 3 is the weather list's title-less filler column, so nothing may be drawn in row
        // 0 there. No empty text may be drawn anywhere in the list.
        QVERIFY(recorder->In(Cell(list, 0, 3)).empty());
        for (const auto& t : recorder->texts())
            QVERIFY(!t.text.isEmpty());
    }

    // The highlight fills the selected row out to the list's right edge, beyond the last
    // column, and only there.
    void highlightRunsToTheRightEdge()
    {
        CK7TWxchView* list = Weather();
        // Four 40-pixel columns take 160 of the 700-pixel frame, leaving a wide strip to the right
        // of the last column.
        for (int c = 0; c < 4; ++c)
            list->header()->resizeSection(c, 40);
        list->SelectRow(1);
        QCoreApplication::processEvents();
        const QImage image = list->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
        const QRect selected = Cell(list, 1, 0);
        const QRect other = Cell(list, 3, 0);
        // Three pixels in from the viewport's right edge, beyond every column.
        const int x = static_cast<int>((list->viewport()->width() - 3) * ratio);
        QCOMPARE(image.pixelColor(x, static_cast<int>(selected.center().y() * ratio)), highlight);
        // Row 3 is not selected, so the same x on its line must not show the highlight.
        QVERIFY(image.pixelColor(x, static_cast<int>(other.center().y() * ratio)) != highlight);
    }

    // A list that does not always show its selection hides it without the focus; one
    // that does shows it in the inactive selection colour, which tells it from the
    // focused one, in a light and a dark palette.
    void highlightFollowsTheFocusUnlessAlwaysShown_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void highlightFollowsTheFocusUnlessAlwaysShown()
    {
        QFETCH(bool, dark);
        CK7TWxchView* list = Weather();
        if (dark)
            list->setPalette(k7t::test::DarkPalette());
        list->SelectRow(1);
        const k7t::SelectionColors focused = k7t::SelectionColorsOf(list->palette(), true);
        const k7t::SelectionColors unfocused = k7t::SelectionColorsOf(list->palette(), false);
        QCOMPARE(focused.fill, list->palette().color(QPalette::Active, QPalette::Highlight));
        // The inactive fill must differ from both the focused fill and the plain background, or
        // the three checks below could not tell the states apart.
        QVERIFY(unfocused.fill != focused.fill && unfocused.fill != list->TextBkColor());
        const auto fill = [&] {
            QCoreApplication::processEvents();
            const QImage image = list->viewport()->grab().toImage();
            const qreal ratio = image.devicePixelRatio();
            const QRect cell = Cell(list, 1, 1);
            // Sampled two pixels left of column 1's right edge, on the selected row's middle line.
            return image.pixelColor(static_cast<int>((cell.right() - 2) * ratio),
                                    static_cast<int>(cell.center().y() * ratio));
        };
        list->clearFocus();
        QCOMPARE(fill(), unfocused.fill);
        // Without the focus and with show-selection-always off, the selected row shows the list's
        // plain background.
        list->SetShowSelectionAlways(false);
        QCOMPARE(fill(), list->TextBkColor());
        // `setFocus` takes effect only in the active window, so the window is activated first and
        // `QTRY_VERIFY` waits until the list really has the focus.
        frame->activateWindow();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(fill(), focused.fill);
    }
};

QTEST_MAIN(ListDrawingTest)
#include "ListDrawingTest.moc"
