/*
 * Builds the three property panels as hidden children of the board, and on each Mirror copies a
 * Screen's visibility, texts and pictures onto them. Their Qt parents own the widgets; the class
 * keeps plain pointers to write into them.
 */
#pragma once
// The three information panels of a property: a country, a transport square, a utility.
#include <QWidget>
#include <array>

#include "session/types.h"

class QLabel;

namespace zi::view {

class PictureLabel;

class InfoPanels {
 public:
  explicit InfoPanels(QWidget* board);
  void Mirror(const Screen& ui, qreal dpr);

  QWidget* terena;
  QWidget* sredstva;
  QWidget* vs;

 private:
  QLabel* Add(QWidget* parent, const char* name, QRect px);
  PictureLabel* AddPicture(QWidget* parent, const char* name, QPoint at);

  QLabel *gradId_, *terenV_, *kucaV_, *hotelV_, *terenR_, *grupaR_;
  QLabel *kuca1R_, *kuca2R_, *kuca3R_, *kuca4R_, *hotelR_;
  QLabel *sredstvoSr_, *nazivVs_;
  PictureLabel *vlasnikId_, *hipotekaId_, *vlasnikSr_, *hipotekaSr_, *vlasnikVs_, *hipotekaVs_;
  QLabel *frame2_, *frame3_, *frame4_, *label3_, *label4_, *label5_, *label6_, *label7_, *label8_,
      *label9_, *label11_;
  // Filled at 0..15 except 11, which the constructor never makes; the {} initialiser keeps it null
  // so Mirror can skip it.
  std::array<QLabel*, 16> label2_{};
};

}  // namespace zi::view
