// The back end's side of the personal-data exchange (its functions and the fields they carry)
// and the brokers it treats apart.
#pragma once

namespace personal_data {

// The pre-query: what the back end holds for a key.
constexpr int kPreQueryFunction = 350;
constexpr int kUploadFunction = 346;
constexpr int kDownloadFunction = 348;
// Both directions while the secured transfer is on.
constexpr int kSecuredFunction = 4302;

// Request fields.
constexpr int kFieldKey = 1228;
constexpr int kField1217 = 1217;
constexpr int kFieldData = 1227;
constexpr int kFieldTextLength = 132;
constexpr int kFieldName = 1229;
constexpr int kFieldDirection = 824;
constexpr int kFieldConnectionRequest = 820;

// Answer fields: the time of the last upload (pre-query), the upload's message, the
// download's compressed flag (on a connection of its own the flag comes back in the direction
// field) and data.
constexpr int kFieldLastUpload = 1219;
constexpr int kFieldMessage = 149;
constexpr int kFieldCompressed = 113;

// A connection of its own switches the process to this broker id for good.
constexpr int kSecuredBroker = 7;
// Asks with texts of its own configuration where no pre-query is made, and reports a download
// in its own words.
constexpr int kOwnTextsBroker = 53;

}  // namespace personal_data
