// The row actions of the pledge-repo query window, one row per code: the order each ticked row
// becomes (after a synchronous trial for the financing product's cancel and batch initial
// trade), the questions asked before it, and the texts that sum a batch up. The values a
// request and a question read are gathered in one record, so that each code's fields are
// written in the order the back end reads them.
#pragma once

#include <afxwin.h>

#include "features/common/feature_request.h"

// What a row action reads: the ticked row, the trial's answer, the batch initial trade's term
// and totals, and what the window knows.
struct RowActionValues {
    // The row of the cached list.
    CString security;       // 140
    CString number;         // the order or contract number of the code
    CString holder;         // 123
    CString quantity;       // field 1227 without its blanks, up to its first 0x01
    CString record;         // field 1227 without its blanks
    CString name;           // 141
    CString market;         // 125
    CString orderDate;      // 142
    CString orderQuantity;  // 144
    CString orderAmount;    // 148
    CString agreedDate;     // 1047
    // The trial's first row.
    CString trialNumber;  // 146
    CString trialDate;    // 127
    CString trialAmount;  // 148
    // The term chosen and the totals ("HMT_PLCSSQ").
    CString termCode;
    CString termFourth;
    CString initialTotal;
    CString fees;
    CString interest;
    CString maturity;
    // The window's.
    CString fundAccount;
    CString featureCode;
    int broker = 0;
    int securityMarket = 0;  // the host's market of the security
    CString orderHolder;     // the holder code the order names
    int orderMarket = 0;     // and its market type
};

// Where the market and holder of a code's requests come from.
enum class RowMarket { kNone, kSecurity, kDefaultHolder };

struct RowAction {
    const char* code;
    int function;
    // The row's field with the order or contract number, and broker 53's; 0 for none.
    int numberField;
    int numberField53;
    UINT batchQuestion;  // "共有%d笔...,请确认"
    RowMarket market;
    // The question of a single row: a string, else a literal, with the values it names in order.
    UINT single;
    const char* singleLiteral;
    const CString RowActionValues::*singleValues[8];
    bool declinedSays;  // a declined question says "操作已取消！"
    UINT success;
    UINT summary;
    // The trial (none for most codes) and the order, written in the back end's order.
    void (*trial)(CFeatureRequest&, const RowActionValues&);
    void (*order)(CFeatureRequest&, const RowActionValues&);
};

// The code's action; null for the codes that only query.
const RowAction* RowActionOf(const char* code);
// The single row's question of the action with the values.
CString SingleRowQuestion(const RowAction& action, const RowActionValues& values);
