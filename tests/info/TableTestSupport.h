// What the tests of the league tables share: reading a list's column and running a dialog whose
// script is closed with Exit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/TestHost.h"

namespace tables_test {

// The texts of one column of a list, row by row.
inline std::vector<std::string> Column(const ui::ListView& list, int column) {
    std::vector<std::string> texts;
    for (int r = 0; r < list.GetItemCount(); ++r) texts.push_back(list.GetItemText(r, column));
    return texts;
}

// Runs the dialog modally; the script works it, and Exit closes it afterwards.
template <class D>
void RunDialog(ui::TestHost& host, D& dialog, std::function<void(D&)> script) {
    host.OnDialogOnce(D::IDD, [script](ui::Dialog& d) {
        script(static_cast<D&>(d));
        if (!d.HasEnded()) d.Click(ui::IdOk);
    });
    dialog.DoModal();
}

}  // namespace tables_test
