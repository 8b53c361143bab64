#pragma once
// The data-file readers, for a program with or without screens.  Each reads one file of a data
// directory (a DOS path such as "C:\TIDEDATA", to which the file name is appended as typed)
// through the file layer and returns a plain table; a file that cannot be opened or read is the
// file layer's platform::DosError with its number.
//
//   readConstituentFile(files, directory)           XD.DAT -> engine::ConstituentTable
//   readCountryFile(files, directory[, counter])    CC.DAT -> CountryTable (countryName(table, code))
//   readPortFile(files, directory[, counter])       PD.DAT -> PortList
//   readHarmonicRecord(files, directory, portIndex) HC.DAT -> HarmonicRecord: status, PortHeader and
//                                                    engine::HarmonicSet of port portIndex (1 ..
//                                                    PortList::count); a missing or damaged record
//                                                    is a status, not an exception
//
// `counter` is the number of the record being read, so after an error it names the record
// that failed.  The same readers taking a platform::InputFile read bytes already in memory.
#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_list.h"
