#pragma once
// The paper of the printed tide table.
namespace plot {

enum class Paper { A4, Letter };

}  // namespace plot
