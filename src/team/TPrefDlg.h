// The game plan (CTPrefDlg): run percentages by down and distance, the willingness to go for it on
// fourth down and to run inside the opponent's 20, and the mixes of pass distances and run directions.
#pragma once

#include <array>
#include <string>

#include "platform/Dialog.h"

// Thirty settings, GamePlan ints 0..29, each in a read-only box changed only by the spinner beside
// it. A step in a mix moves one point from one member to another, so the mix keeps its total.
class CTPrefDlg : public ui::Dialog {
public:
    enum { IDD = 160, kSettings = 30, kMaxChars = 2 };
    // The edit box and the spinner of setting k (GamePlan int k).
    static int EditId(int k);
    static int SpinId(int k) { return k < 16 ? 1253 + k : EditId(k) + 1; }

    CTPrefDlg();

    std::array<std::string, kSettings> m_planText;  // the values as decimal text
    int m_accepted = 0;                             // 1 once OK has read every box
    std::string m_teamName;                         // city, a blank and nickname

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void OnStep(int k, int delta);
    int Value(int k) const;
    void SetValue(int k, int value);
    // A step in the mix of members first..first + count - 1 on member k; up to `most`.
    void StepMix(int first, int count, int most, int k, int delta);
};
