#include <gtest/gtest.h>

#include "portdata/port_list.h"

namespace {

TEST(PlaceOfPort, FindsTheNumberWhateverBlanksTheFileKeepsAroundIt) {
  portdata::PortList list;
  list.count = 3;
  list.listSize = 20;
  list.numbers = engine::OneBasedTable<std::string>(20, std::string());
  list.numbers[1] = "0104 ";
  list.numbers[2] = " 0307";
  list.numbers[3] = "0376";
  list.numbers[4] = "0999";  // beyond the count: not a port of the list
  EXPECT_EQ(portdata::placeOfPort(list, "0104"), 1);
  EXPECT_EQ(portdata::placeOfPort(list, "0307"), 2);
  EXPECT_EQ(portdata::placeOfPort(list, "0376"), 3);
  EXPECT_EQ(portdata::placeOfPort(list, "0999"), 0);
  EXPECT_EQ(portdata::placeOfPort(list, "104"), 0);
  EXPECT_EQ(portdata::placeOfPort(list, ""), 0);
}

}  // namespace
