/*
 * Builds the property panels on the board and keeps them in step with a Screen. The constructor
 * makes three grey, boxed, hidden panels from their twip rectangles. It then fills each panel with
 * text labels and framed picture cells, placed in logical pixels relative to that panel. Mirror
 * runs on each refresh: it shows or hides the panels and pushes every text and picture through
 * ShowText and ShowPicture. Both of these change a widget only when its value differs, so a
 * repeated Mirror with the same Screen leaves the widgets as they are.
 */
#include "view/info_panels.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "view/geometry.h"
#include "view/leaded_label.h"
#include "view/palette.h"
#include "view/pictures.h"

namespace zi::view {
namespace {

// The rectangle comes in twips, and Px rounds halves up, so {90, 5680, 4215, 2415} becomes 6, 379,
// 281 x 161 pixels. The panel starts hidden until Mirror's show lambda opens it.
QWidget* MakePanel(QWidget* board, const char* name, QRect twips) {
  auto* panel = new QLabel(board);
  panel->setObjectName(name);
  panel->setGeometry(FromTwips(twips));
  panel->setAutoFillBackground(true);
  QPalette grey = panel->palette();
  grey.setColor(QPalette::Window, PanelGrey());
  panel->setPalette(grey);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->hide();
  return panel;
}



// A framed picture cell drawn on whole device pixels: its frame as many pixels wide as the
// scale makes one, the picture centred inside it. Qt's own frame of one logical pixel would
// fall between pixels at 125 % and 150 % and the picture would run over it.
class PictureCell : public PictureLabel {
 public:
  using PictureLabel::PictureLabel;

 protected:
  // The painter is scaled down by the ratio so that each fill lands on whole device pixels. At 150
  // % an 18 px cell is 27 device pixels with a frame 2 wide. ShowPicture then asks for a 15 px
  // mark, which is 23 device pixels, and (27 - 23) / 2 = 2 puts it just inside the frame.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    p.scale(1 / dpr, 1 / dpr);
    const int w = qRound(width() * dpr), h = qRound(height() * dpr);
    const int line = std::max(1, qRound(dpr));
    const QColor ink = palette().color(QPalette::WindowText);
    p.fillRect(0, 0, w, line, ink);
    p.fillRect(0, h - line, w, line, ink);
    p.fillRect(0, 0, line, h, ink);
    p.fillRect(w - line, 0, line, h, ink);
    QPixmap picture = pixmap();
    if (picture.isNull()) return;
    // The picture is drawn at its device size under the scaled painter; if it kept its own ratio,
    // it would be shrunk a second time.
    picture.setDevicePixelRatio(1);
    p.drawPixmap((w - picture.width()) / 2, (h - picture.height()) / 2, picture);
  }
};

}  // namespace

// Unlike the panels, this rectangle is already in logical pixels, relative to the panel.
QLabel* InfoPanels::Add(QWidget* parent, const char* name, QRect px) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(px);
  label->setFont(GameFont(FontKind::Tahoma));
  return label;
}

PictureLabel* InfoPanels::AddPicture(QWidget* parent, const char* name, QPoint at) {
  auto* label = new PictureCell(parent);
  label->setObjectName(name);
  // `at` is the corner of the 16 px picture; the cell reaches one pixel past it on every side for
  // its frame, 18 x 18 in all.
  label->setGeometry(QRect(at - QPoint(1, 1), QSize(18, 18)));
  label->setFont(GameFont(FontKind::Tahoma));
  // The box style also makes frameWidth() non-zero, which is what tells ShowPicture to shrink the
  // mark to fit within the frame that PictureCell paints.
  label->setFrameStyle(QFrame::Box | QFrame::Plain);  // a blank cell still shows its place
  label->setAlignment(Qt::AlignCenter);
  return label;
}

InfoPanels::InfoPanels(QWidget* board) {
  // The second panel shares the first one's corner with a narrower box; the third sits lower and
  // smaller.
  terena = MakePanel(board, "Info_terena", {90, 5680, 4215, 2415});
  gradId_ = Add(terena, "Grad_ID", {6, 4, 180, 18});
  vlasnikId_ = AddPicture(terena, "Vlasnik_ID", {236, 5});
  hipotekaId_ = AddPicture(terena, "Hipoteka_ID", {258, 5});
  frame2_ = Add(terena, "Frame2", {6, 27, 128, 16});
  label2_[0] = Add(terena, "Label2(0)", {6, 44, 62, 16});
  terenV_ = Add(terena, "Teren_v", {70, 44, 56, 16});
  label2_[1] = Add(terena, "Label2(1)", {6, 60, 62, 16});
  kucaV_ = Add(terena, "Kuca_v", {70, 60, 56, 16});
  label2_[2] = Add(terena, "Label2(2)", {6, 76, 62, 16});
  hotelV_ = Add(terena, "Hotel_v", {70, 76, 56, 16});
  frame3_ = Add(terena, "Frame3", {142, 27, 134, 16});
  label3_ = Add(terena, "Label3", {142, 44, 66, 16});
  terenR_ = Add(terena, "Teren_r", {210, 44, 62, 16});
  label4_ = Add(terena, "Label4", {142, 60, 66, 16});
  grupaR_ = Add(terena, "Grupa_r", {210, 60, 62, 16});
  label5_ = Add(terena, "Label5", {142, 76, 66, 16});
  kuca1R_ = Add(terena, "Kuca1_r", {210, 76, 62, 16});
  label6_ = Add(terena, "Label6", {142, 92, 66, 16});
  kuca2R_ = Add(terena, "Kuca2_r", {210, 92, 62, 16});
  label7_ = Add(terena, "Label7", {142, 108, 66, 16});
  kuca3R_ = Add(terena, "Kuca3_r", {210, 108, 62, 16});
  label8_ = Add(terena, "Label8", {142, 124, 66, 16});
  kuca4R_ = Add(terena, "Kuca4_r", {210, 124, 62, 16});
  label9_ = Add(terena, "Label9", {142, 140, 66, 16});
  hotelR_ = Add(terena, "Hotel_r", {210, 140, 62, 16});

  sredstva = MakePanel(board, "Info_sredstva", {90, 5680, 3495, 2415});
  sredstvoSr_ = Add(sredstva, "Sredstvo_SR", {6, 4, 160, 18});
  vlasnikSr_ = AddPicture(sredstva, "Vlasnik_SR", {188, 5});
  hipotekaSr_ = AddPicture(sredstva, "Hipoteka_SR", {210, 5});
  label2_[3] = Add(sredstva, "Label2(3)", {6, 27, 80, 16});
  label2_[4] = Add(sredstva, "Label2(4)", {90, 27, 60, 16});
  frame4_ = Add(sredstva, "Frame4", {6, 48, 200, 16});
  label2_[5] = Add(sredstva, "Label2(5)", {6, 64, 220, 16});
  // There are four rows 16 px apart, each holding a pair of Label2 entries: a left one at 6..9 and
  // a right one at 10, 12, 13 and 14. Index 11 is therefore never made and stays null.
  const int rows[] = {82, 98, 114, 130};
  const int values[] = {10, 12, 13, 14};
  for (int i = 0; i < 4; ++i) {
    label2_[6 + i] = Add(sredstva, "", {6, rows[i], 70, 16});
    label2_[6 + i]->setObjectName(QStringLiteral("Label2(%1)").arg(6 + i));
    label2_[values[i]] = Add(sredstva, "", {80, rows[i], 60, 16});
    label2_[values[i]]->setObjectName(QStringLiteral("Label2(%1)").arg(values[i]));
  }

  vs = MakePanel(board, "Info_VS", {90, 6529, 2535, 1575});
  nazivVs_ = Add(vs, "Naziv_VS", {6, 4, 110, 18});
  vlasnikVs_ = AddPicture(vs, "Vlasnik_VS", {124, 5});
  hipotekaVs_ = AddPicture(vs, "Hipoteka_VS", {146, 5});
  label2_[15] = Add(vs, "Label2(15)", {6, 26, 60, 16});
  // This label's text wraps over several lines, so it is a LeadedLabel that spaces those lines
  // itself, built here rather than through Add.
  label11_ = new LeadedLabel(vs);
  label11_->setObjectName("Label11");
  label11_->setGeometry(6, 46, 157, 52);
  label11_->setFont(GameFont(FontKind::Tahoma));
}

void InfoPanels::Mirror(const Screen& ui, qreal dpr) {
  // A panel that opens comes to the front, above the help and the menu.
  const auto show = [](QWidget* panel, bool visible) {
    // The check reads the panel's own flag, not whether the board is shown, and acts only on a
    // change. A panel that is already open is therefore not raised again and stays beneath any
    // panel opened after it.
    if (panel->isVisibleTo(panel->parentWidget()) == visible) return;
    panel->setVisible(visible);
    if (visible) panel->raise();
  };
  show(terena, ui.Info_terena.visible);
  show(sredstva, ui.Info_sredstva.visible);
  show(vs, ui.Info_VS.visible);
  ShowText(gradId_, ui.Grad_ID.text);
  vlasnikId_->ShowPicture(ui.Vlasnik_ID.picture, dpr);
  hipotekaId_->ShowPicture(ui.Hipoteka_ID.picture, dpr);
  ShowText(terenV_, ui.Teren_v.text);
  ShowText(kucaV_, ui.Kuca_v.text);
  ShowText(hotelV_, ui.Hotel_v.text);
  ShowText(terenR_, ui.Teren_r.text);
  ShowText(grupaR_, ui.Grupa_r.text);
  ShowText(kuca1R_, ui.Kuca1_r.text);
  ShowText(kuca2R_, ui.Kuca2_r.text);
  ShowText(kuca3R_, ui.Kuca3_r.text);
  ShowText(kuca4R_, ui.Kuca4_r.text);
  ShowText(hotelR_, ui.Hotel_r.text);
  ShowText(sredstvoSr_, ui.Sredstvo_SR.text);
  vlasnikSr_->ShowPicture(ui.Vlasnik_SR.picture, dpr);
  hipotekaSr_->ShowPicture(ui.Hipoteka_SR.picture, dpr);
  ShowText(nazivVs_, ui.Naziv_VS.text);
  vlasnikVs_->ShowPicture(ui.Vlasnik_VS.picture, dpr);
  hipotekaVs_->ShowPicture(ui.Hipoteka_VS.picture, dpr);
  ShowText(frame2_, ui.Frame2.text);
  ShowText(frame3_, ui.Frame3.text);
  ShowText(frame4_, ui.Frame4.text);
  ShowText(label3_, ui.Label3.text);
  ShowText(label4_, ui.Label4.text);
  ShowText(label5_, ui.Label5.text);
  ShowText(label6_, ui.Label6.text);
  ShowText(label7_, ui.Label7.text);
  ShowText(label8_, ui.Label8.text);
  ShowText(label9_, ui.Label9.text);
  ShowText(label11_, ui.Label11.text);
  // Index 11 is never created, hence the null check.
  for (int i = 0; i < 16; ++i) {
    if (label2_[i] != nullptr) ShowText(label2_[i], ui.Label2[i].text);
  }
}

}  // namespace zi::view
