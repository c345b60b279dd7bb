// List boxes on Qt: long lists fill in one step, rows answer clicks and double-clicks, the
// user's scrolling is the list's top row, and TABs line up at the list's tab stops.

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiTest.h"
#include "ui/ControlBindings.h"
#include "ui/DataExchange.h"

namespace {

constexpr int kList = 2001;   // selectable, notifies, expands TABs
constexpr int kQuiet = 2002;  // rows cannot be selected

const DialogTemplate& RowsTemplate() {
    static const DialogTemplate rows{
        900,
        "Rows",
        kDialogNoStyle,
        0,
        0,
        200,
        125,
        "MS Sans Serif",
        8,
        {{kList, ControlKind::ListBox, "",
          kBorder | kTabStop | kVerticalScroll | kAlwaysShowScroll | kNotify | kUseTabStops, 5, 5,
          190, 80},
         {kQuiet, ControlKind::ListBox, "", kBorder | kTabStop | kVerticalScroll | kNoSelection, 5,
          90, 190, 30}},
        {}};
    return rows;
}

class RowsDialog : public CDialog {
  public:
    RowsDialog() : CDialog(RowsTemplate(), nullptr) {}
    CListBox list;
    CListBox quiet;
    std::vector<Notification> notices;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kList, list);
        DDX_Control(pDX, kQuiet, quiet);
    }
    bool OnMessage(Message& message) override {
        if (message.id == kList) {
            notices.push_back(message.code);
        }
        return false;
    }
};

// Rows made on demand, as a long simulation log supplies them.
class NumberedRows : public ListRows {
  public:
    explicit NumberedRows(int count) : m_count(count) {}
    int Count() const override { return m_count; }
    std::string Row(int index) const override { return "Line " + std::to_string(index); }

  private:
    int m_count;
};

class ListBoxes : public GuiTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(true);
        ASSERT_NE(ViewOf(dialog), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(dialog)->Window()));
        list = qobject_cast<QAbstractItemView*>(WidgetOf(dialog, kList));
        quiet = qobject_cast<QAbstractItemView*>(WidgetOf(dialog, kQuiet));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(quiet, nullptr);
    }

    void Fill(CListBox& box, int rows) {
        for (int i = 0; i < rows; ++i) {
            box.AddString("Row " + std::to_string(i));
        }
        QCoreApplication::processEvents();
    }

    QPoint RowCentre(QAbstractItemView* view, int row) {
        return view->visualRect(view->model()->index(row, 0)).center();
    }

    RowsDialog dialog;
    QAbstractItemView* list = nullptr;
    QAbstractItemView* quiet = nullptr;
};

TEST_F(ListBoxes, AMillionRowsArriveInOneResetAndScrollToTheEnd) {
    QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
    Fill(dialog.list, 1'000'000);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(list->model()->rowCount(), 1'000'000);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    ASSERT_EQ(dialog.list.SetTopIndex(999'999), 0);
    QCoreApplication::processEvents();
    const QModelIndex last = list->model()->index(999'999, 0);
    EXPECT_EQ(last.data().toString(), QStringLiteral("Row 999999"));
    // At the end of the list the last row sits on the bottom edge and the kit's top row on
    // the top edge, both whole.
    const int top = dialog.list.GetTopIndex();
    EXPECT_EQ(top, 1'000'000 - dialog.FindControl(kList)->VisibleRows());
    EXPECT_EQ(list->visualRect(list->model()->index(top, 0)).top(), 0);
    EXPECT_EQ(list->visualRect(last).bottom(), list->viewport()->rect().bottom());

    // A source of rows replaces them all at once as well.
    dialog.list.SetRows(std::make_shared<NumberedRows>(2'000'000));
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(list->model()->rowCount(), 2'000'000);
    EXPECT_EQ(list->model()->index(1'999'999, 0).data().toString(), QStringLiteral("Line 1999999"));
    EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 0);  // a new list starts at its top
}

TEST_F(ListBoxes, ClicksAndDoubleClicksOnRowsReachTheKit) {
    Fill(dialog.list, 20);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 3));
    EXPECT_EQ(dialog.list.GetCurSel(), 3);
    EXPECT_EQ(dialog.notices, std::vector<Notification>{Notification::SelChange});

    dialog.notices.clear();
    // A double-click arrives as a click and then a second press that is the double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 5));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 5));
    EXPECT_EQ(dialog.list.GetCurSel(), 5);
    EXPECT_EQ(dialog.notices,
              (std::vector<Notification>{Notification::SelChange, Notification::DoubleClicked}));
    EXPECT_EQ(list->currentIndex().row(), 5);

    Fill(dialog.quiet, 5);
    QTest::mouseClick(quiet->viewport(), Qt::LeftButton, {}, RowCentre(quiet, 1));
    EXPECT_EQ(dialog.quiet.GetCurSel(), -1);
    EXPECT_FALSE(quiet->selectionModel()->hasSelection());
    ExpectViewMirrorsKit(dialog);
}

// A list is as high as the whole rows the kit counts it showing, within its template
// rectangle, so even scrolled to its end (as a quick jump near the end does) no row is cut.
TEST_F(ListBoxes, ShowWholeRowsAsManyAsTheKitCounts) {
    constexpr int kRows = 50;
    struct Row {
        std::string_view name;
        int id;
        CListBox& box;
    };
    const Row rows[] = {
        {"a tall list", kList, dialog.list},
        {"a short list", kQuiet, dialog.quiet},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(dialog, row.id));
        const Control& c = *dialog.FindControl(row.id);
        Fill(row.box, kRows);
        const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
        ASSERT_GT(rowHeight, 0);
        EXPECT_EQ(view->viewport()->height(), c.VisibleRows() * rowHeight);
        EXPECT_LE(view->height(), ViewOf(dialog)->Units().Y(c.tmpl->h));

        ASSERT_EQ(row.box.SetTopIndex(kRows - 2), 0);
        QCoreApplication::processEvents();
        const int top = row.box.GetTopIndex();
        EXPECT_EQ(top, kRows - c.VisibleRows());
        EXPECT_EQ(view->visualRect(view->model()->index(top, 0)).top(), 0);
        EXPECT_EQ(view->visualRect(view->model()->index(kRows - 1, 0)).bottom(),
                  view->viewport()->rect().bottom());
    }
}

TEST_F(ListBoxes, AnAlwaysShownScrollBarIsDisabledWhileAllRowsFit) {
    QScrollBar* bar = list->verticalScrollBar();
    const int visible = dialog.FindControl(kList)->VisibleRows();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isEnabled());
    Fill(dialog.list, visible);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isEnabled());
    Fill(dialog.list, 1);  // one row more than fit
    EXPECT_TRUE(bar->isEnabled());
    dialog.list.ResetContent();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isEnabled());
}

TEST_F(ListBoxes, TheUsersScrollingIsTheTopRow) {
    Fill(dialog.list, 1000);
    list->verticalScrollBar()->setValue(500);  // as dragging the scroll box does
    EXPECT_EQ(dialog.list.GetTopIndex(), 500);
    // A later change of the list does not throw the view back to an older top row.
    dialog.list.AddString("one more");
    QCoreApplication::processEvents();
    EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 500);
}

// Home, End, Page Up and Page Down move as in any list box: to the first and the last row,
// and by the rows shown at once less one, so that the row left stays in sight. The kit's
// selection and top row follow, in a list whose rows cannot be selected too.
TEST_F(ListBoxes, NavigationKeysMoveAsInAnyListBox) {
    constexpr int kRows = 50;
    Fill(dialog.list, kRows);
    const int shown = dialog.FindControl(kList)->VisibleRows();
    const int page = shown - 1;
    ASSERT_GT(page, 1);
    dialog.ClickRow(kList, 3);
    QCoreApplication::processEvents();

    struct Row {
        std::string_view name;
        Qt::Key key;
        int selected;
        int top;
    };
    const Row rows[] = {
        {"end", Qt::Key_End, kRows - 1, kRows - shown},
        {"home", Qt::Key_Home, 0, 0},
        {"page down", Qt::Key_PageDown, page, 0},
        {"page down again", Qt::Key_PageDown, 2 * page, page},
        {"page up", Qt::Key_PageUp, page, page},
        {"page up again", Qt::Key_PageUp, 0, 0},
        {"page up at the top", Qt::Key_PageUp, 0, 0},
        {"end, then page down at the bottom", Qt::Key_End, kRows - 1, kRows - shown},
        {"page down at the bottom", Qt::Key_PageDown, kRows - 1, kRows - shown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTest::keyClick(list, row.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.list.GetCurSel(), row.selected);
        EXPECT_EQ(dialog.list.GetTopIndex(), row.top);
        EXPECT_EQ(list->currentIndex().row(), row.selected);
        EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), row.top);
    }
    EXPECT_EQ(dialog.notices.back(), Notification::SelChange);

    Fill(dialog.quiet, kRows);
    const int quietShown = dialog.FindControl(kQuiet)->VisibleRows();
    QTest::keyClick(quiet, Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.quiet.GetTopIndex(), kRows - quietShown);
    EXPECT_EQ(quiet->indexAt(QPoint(1, 1)).row(), kRows - quietShown);
    QTest::keyClick(quiet, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.quiet.GetTopIndex(), 0);
    EXPECT_EQ(dialog.quiet.GetCurSel(), -1);
    ExpectViewMirrorsKit(dialog);
}

// From no current row the first Down, or Home, lands on the first row: the best of a ranking
// is the first row heard.
TEST_F(ListBoxes, TheFirstDownOrHomeLandsOnTheFirstRow) {
    Fill(dialog.list, 5);
    Fill(dialog.quiet, 5);
    const struct {
        std::string_view name;
        int id;
        QAbstractItemView* view;
        Qt::Key key;
    } rows[] = {
        {"Down in a list with selection", kList, list, Qt::Key_Down},
        {"Home in a list with selection", kList, list, Qt::Key_Home},
        {"Down in a list without selection", kQuiet, quiet, Qt::Key_Down},
        {"Home in a list without selection", kQuiet, quiet, Qt::Key_Home},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dialog.list.SetRows(dialog.list.GetRows());  // the same rows, none current
        dialog.quiet.SetRows(dialog.quiet.GetRows());
        QCoreApplication::processEvents();
        dialog.MoveFocus(row.id);
        QTest::keyClick(row.view, row.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.FindControl(row.id)->CurrentRow(), 0);
        EXPECT_EQ(row.view->currentIndex().row(), 0);
    }
    ExpectViewMirrorsKit(dialog);
}

// The column where the first row's text starts to be drawn.
int InkStart(const QImage& image, const QRect& row) {
    const QRgb background = image.pixel(row.right() - 1, row.center().y());
    for (int x = row.left(); x < row.right(); ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (image.pixel(x, y) != background) {
                return x;
            }
        }
    }
    return -1;
}

TEST_F(ListBoxes, TabsLineUpAtTheTabStops) {
    const QFontMetrics metrics(list->font());
    const int baseWidth = (metrics.horizontalAdvance(QStringLiteral(
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                               26 +
                           1) /
                          2;
    auto pixels = [&](int units) { return static_cast<int>(std::lround(units * baseWidth / 4.0)); };

    struct Row {
        std::string_view name;
        std::vector<int> stops;
        const char* text;
        int offset;  // dialog units from where a row without TAB starts
    };
    const Row rows[] = {
        {"the first stop", {40, 90}, "\tW", 40},
        {"the second stop", {40, 90}, "\t\tW", 90},
        {"one stop repeats", {30}, "\t\tW", 60},
        {"no stops: every 32 units", {}, "\tW", 32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialog.list.ResetContent();
        dialog.list.SetTabStops(row.stops);
        dialog.list.AddString("W");
        dialog.list.AddString(row.text);
        QCoreApplication::processEvents();
        const QImage image = list->viewport()->grab().toImage();
        const int plain = InkStart(image, list->visualRect(list->model()->index(0, 0)));
        const int tabbed = InkStart(image, list->visualRect(list->model()->index(1, 0)));
        ASSERT_GE(plain, 0);
        EXPECT_NEAR(tabbed - plain, pixels(row.offset), 1);
    }
}

}  // namespace
