#pragma once
// The game log as a list: a heading with the player's token for every turn, a line for every
// event under it, newest at the bottom; long lines wrap. Appending touches only the new rows.
#include <QAbstractListModel>
#include <QFont>
#include <QHash>
#include <QListView>
#include <QStyledItemDelegate>
#include <vector>

namespace zi::view {

class StoryLogModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum class Kind : unsigned char { Line, Turn, Capitals };
  struct Row {
    QString text;
    Kind kind = Kind::Line;
    int player = 0;
    // The part of the text set in bold, the point of the line (the amount paid, say); none
    // when the length is 0.
    int boldStart = 0;
    int boldLength = 0;
  };
  // Roles beside the usual ones, for the delegate and for tests.
  static constexpr int kKindRole = Qt::UserRole;
  static constexpr int kPlayerRole = Qt::UserRole + 1;

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void Reset(std::vector<Row> rows);
  void Append(std::vector<Row> rows);
  // Keeps the first `count` rows.
  void Truncate(int count);
  const std::vector<Row>& Rows() const { return rows_; }
  // The rows' texts, one a line: the given rows in order, or all of them when none is given.
  QString PlainText(std::vector<int> rows) const;

  // Heights of the rows as laid out for one text width and pair of fonts, kept so that a layout
  // after an append measures the new rows only, and a log built anew (a game opened, an undo, the
  // language) measures only the lines it has not seen at that width: a long game repeats most
  // of its lines word for word, and laying one out is what costs.
  int RowHeight(int row, int textWidth, const QFont& line, const QFont& heading) const;
  // A row's text as it wraps at a width, a line each.
  static QStringList WrappedLines(const Row& row, int width, const QFont& font);

  static constexpr int kPad = 3;        // above and below a row's text
  static constexpr int kLeading = 2;    // between the lines of a wrapped row
  static constexpr int kTokenRow = 22;  // a heading is at least as tall as its token and a margin
  static constexpr int kTurnAir = 8;    // above each turn's heading, between the groups

 private:
  // What decides a row's height besides the width and the fonts.
  struct Look {
    QString text;
    Kind kind;
    int boldStart;
    int boldLength;
    bool operator==(const Look&) const = default;
    friend size_t qHash(const Look& look, size_t seed = 0) {
      return qHashMulti(seed, look.text, static_cast<int>(look.kind), look.boldStart, look.boldLength);
    }
  };
  // Beyond this many, the heights of lines seen before are forgotten when the log is built anew.
  static constexpr qsizetype kLooksKept = 1 << 16;
  // The row's text as its look is kept: with every digit a 0 where the fonts set the digits
  // alike beside the characters around them, so that lines that differ only in their numbers
  // (the headings' turns, the capitals) are laid out once.
  QString LookText(const QString& text, const QFont& line, const QFont& heading) const;
  bool DigitsAlikeBeside(QChar c, const QFont& line, const QFont& heading) const;

  std::vector<Row> rows_;
  mutable std::vector<int> heights_;
  mutable QHash<Look, int> looks_;
  // For the fonts measured with: whether the digits are set alike beside a character (beside
  // another digit for the digit itself).
  mutable QHash<QChar, bool> digitsAlike_;
  mutable int measuredWidth_ = -1;
  mutable QFont measuredLine_;
  mutable QFont measuredHeading_;
};

class StoryLogDelegate : public QStyledItemDelegate {
 public:
  StoryLogDelegate(QListView* view, const StoryLogModel* model);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  static constexpr int kIndent = 26;  // the token's column, so lines line up under the heading
  static constexpr int kRightPad = 6;

 private:
  int TextWidth() const;
  QListView* view_;
  const StoryLogModel* model_;
  QFont line_;
  QFont heading_;
};

// The list itself: Ctrl+C and its context menu copy the selected rows, or the whole log when
// none is selected; it stays at the bottom while the newest rows arrive, unless scrolled away.
class StoryLogList : public QListView {
  Q_OBJECT

 public:
  explicit StoryLogList(QWidget* parent = nullptr);
  StoryLogModel* Model() const { return model_; }
  void Reset(std::vector<StoryLogModel::Row> rows);
  void Append(std::vector<StoryLogModel::Row> rows);
  void Truncate(int count) { model_->Truncate(count); }
  // What Copy puts on the clipboard now.
  QString CopyText() const;
  void Copy() const;
  void SetCopyCaption(const QString& caption) { copyCaption_ = caption; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool AtBottom() const;
  StoryLogModel* model_;
  QString copyCaption_;
};

}  // namespace zi::view
