/*
 * Declares a QObject whose properties are plain public fields, reached by name through the
 * meta-object that moc generates. Each Q_PROPERTY names its field with MEMBER, so there is no
 * getter, setter or change signal to call. The declaration order sets the property indexes and
 * keeps Int08 in 39th place. A renamed property still compiles, but the lookups by the texts in
 * names.h would then no longer find it.
 */
#pragma once
// The same 40 properties for Qt's meta-object system (moc reads this header).

#include <QObject>
#include <QString>

namespace compare {

class QtCompared : public QObject {
  Q_OBJECT
public:
  enum Shade { Red, Green, Blue };
  // Registers the enumerators with the meta-object, which lets the EnumName benchmark turn a value
  // back into its key.
  Q_ENUM(Shade)
  Q_PROPERTY(QString Str00 MEMBER mStr00)
  Q_PROPERTY(QString Str01 MEMBER mStr01)
  Q_PROPERTY(QString Str02 MEMBER mStr02)
  Q_PROPERTY(QString Str03 MEMBER mStr03)
  Q_PROPERTY(QString Str04 MEMBER mStr04)
  Q_PROPERTY(QString Str05 MEMBER mStr05)
  Q_PROPERTY(QString Str06 MEMBER mStr06)
  Q_PROPERTY(QString Str07 MEMBER mStr07)
  Q_PROPERTY(QString Str08 MEMBER mStr08)
  Q_PROPERTY(QString Str09 MEMBER mStr09)
  Q_PROPERTY(double Dbl00 MEMBER mDbl00)
  Q_PROPERTY(double Dbl01 MEMBER mDbl01)
  Q_PROPERTY(double Dbl02 MEMBER mDbl02)
  Q_PROPERTY(double Dbl03 MEMBER mDbl03)
  Q_PROPERTY(double Dbl04 MEMBER mDbl04)
  Q_PROPERTY(double Dbl05 MEMBER mDbl05)
  Q_PROPERTY(double Dbl06 MEMBER mDbl06)
  Q_PROPERTY(double Dbl07 MEMBER mDbl07)
  Q_PROPERTY(double Dbl08 MEMBER mDbl08)
  Q_PROPERTY(double Dbl09 MEMBER mDbl09)
  Q_PROPERTY(Shade Enm00 MEMBER mEnm00)
  Q_PROPERTY(Shade Enm01 MEMBER mEnm01)
  Q_PROPERTY(Shade Enm02 MEMBER mEnm02)
  Q_PROPERTY(Shade Enm03 MEMBER mEnm03)
  Q_PROPERTY(Shade Enm04 MEMBER mEnm04)
  Q_PROPERTY(Shade Enm05 MEMBER mEnm05)
  Q_PROPERTY(Shade Enm06 MEMBER mEnm06)
  Q_PROPERTY(Shade Enm07 MEMBER mEnm07)
  Q_PROPERTY(Shade Enm08 MEMBER mEnm08)
  Q_PROPERTY(Shade Enm09 MEMBER mEnm09)
  Q_PROPERTY(int Int00 MEMBER mInt00)
  Q_PROPERTY(int Int01 MEMBER mInt01)
  Q_PROPERTY(int Int02 MEMBER mInt02)
  Q_PROPERTY(int Int03 MEMBER mInt03)
  Q_PROPERTY(int Int04 MEMBER mInt04)
  Q_PROPERTY(int Int05 MEMBER mInt05)
  Q_PROPERTY(int Int06 MEMBER mInt06)
  Q_PROPERTY(int Int07 MEMBER mInt07)
  Q_PROPERTY(int Int08 MEMBER mInt08)
  Q_PROPERTY(int Int09 MEMBER mInt09)

public:
  // The fields are public because the benchmarks also use some of them directly, to set a starting
  // value or to read the result after the loop.
  QString mStr00;
  QString mStr01;
  QString mStr02;
  QString mStr03;
  QString mStr04;
  QString mStr05;
  QString mStr06;
  QString mStr07;
  QString mStr08;
  QString mStr09;
  double mDbl00 = 0;
  double mDbl01 = 0;
  double mDbl02 = 0;
  double mDbl03 = 0;
  double mDbl04 = 0;
  double mDbl05 = 0;
  double mDbl06 = 0;
  double mDbl07 = 0;
  double mDbl08 = 0;
  double mDbl09 = 0;
  // Red is 0, the same starting ordinal as shRed in TCompared.
  Shade mEnm00 = Red;
  Shade mEnm01 = Red;
  Shade mEnm02 = Red;
  Shade mEnm03 = Red;
  Shade mEnm04 = Red;
  Shade mEnm05 = Red;
  Shade mEnm06 = Red;
  Shade mEnm07 = Red;
  Shade mEnm08 = Red;
  Shade mEnm09 = Red;
  int mInt00 = 0;
  int mInt01 = 0;
  int mInt02 = 0;
  int mInt03 = 0;
  int mInt04 = 0;
  int mInt05 = 0;
  int mInt06 = 0;
  int mInt07 = 0;
  // WriteInt reads this field after its loop, so it must stay the one behind the Int08 property.
  int mInt08 = 0;
  int mInt09 = 0;
};

} // namespace compare
