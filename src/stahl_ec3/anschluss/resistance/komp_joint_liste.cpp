// Component list of the joint type of a side.
#include "stahl_ec3/anschluss/resistance/komp_joint_liste.h"

#include <string>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"

// Decides which basic components belong to one side of a joint and reports them at the head of the
// chapter. Joint_Comp_Applies answers for a single component from the connection type, the joint
// kind and the haunch. Joint_Print_Chosen_Components runs the component mask through it, stops
// with 1 when no chosen component fits, and otherwise prints the heading and the list. With
// component_choice 0 that list comes from Full_List, which codes the cases a second time and
// narrows them by the joint options, so a new component has to be entered in both places and in
// kAllComponents.
int Joint_Opt_Include_Comp1(const Joint_Rec *joint) { return joint->check_column_web; }
int Joint_Opt_Simplified_Welds(const Joint_Rec *joint) { return joint->simplified_welds == 1; }
int Joint_Opt_Bolt_Shear(const Joint_Rec *joint) { return joint->consider_shear; }

namespace {

// Component 19 belongs to a side with the simplified weld method whose beam is
// haunched or inclined.
bool Has_Comp19(const Joint_Rec *joint, const Joint_Side_Rec &s)
{
    return Joint_Opt_Simplified_Welds(joint) && (s.haunched || s.inclined);
}

} // namespace

int Joint_Comp_Applies(const Joint_Rec *joint, int side, int n)
{
    // A null joint or a side other than 0 or 1 counts as "does not apply", which also keeps the
    // index into g.side in range.
    if (!joint || side < 0 || side > 1) return 0;
    const Joint_Geom_Rec &g = joint->geom;
    const Joint_Side_Rec &s = g.side[side];
    const bool splice = g.state == JOINT_BEAM_SPLICE;
    const bool column = !splice;
    switch (s.conn_type) {
    case JOINT_CONN_WELDED:
        switch (n) {
        case 1:
        case 2:
        case 3:
            return column;
        case 4:
            // On a welded side column stiffeners remove component 4; the end-plate case below
            // keeps it. With col_stiffeners 2 the answer is 0 here and 1 there.
            return column && g.col_stiffeners <= 0;
        case 7:
            // Components 7 and 20 exclude each other: a haunched beam is handled by 20, a straight
            // one by 7.
            return !s.haunched;
        case 9:
            return 1;
        case 19:
            return Has_Comp19(joint, s);
        case 20:
            return s.haunched != 0;
        default:
            return 0;
        }
    case JOINT_CONN_END_PLATE:
        switch (n) {
        case 1:
        case 2:
        case 3:
        case 4:
            return column;
        case 5:
        case 8:
        case 10:
        case 11:
        case 12:
        case 15:
            // The options are not asked here: 11 and 12 apply even when bolt shear is switched
            // off, which only Full_List looks at.
            return 1;
        case 7:
            return !s.haunched;
        case 19:
            return Has_Comp19(joint, s);
        case 20:
            return s.haunched != 0;
        default:
            return 0;
        }
    case JOINT_CONN_CLEATS:
        switch (n) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 10:
        case 11:
        case 12:
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

namespace {

// The ascending order is the order of the printed list. Mask bits of numbers not listed here, such
// as 13, are ignored by both loops that run over it.
const int kAllComponents[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 19, 20};

// The full list of the joint type, as the report writes it.
std::string Full_List(const Joint_Rec *joint, const Joint_Side_Rec &s, bool splice)
{
    // The pieces put their commas so that they fit in sequence. A welded column side with
    // component 1, no stiffeners, no haunch and no component 19 gives " 1, 2, 3, 4, 7".
    std::string t;
    const bool comp19 = Has_Comp19(joint, s);
    const bool c1 = Joint_Opt_Include_Comp1(joint) != 0;
    switch (s.conn_type) {
    case JOINT_CONN_WELDED:
        if (splice) return comp19 ? " 19" : "";
        if (c1) t += " 1,";
        t += " 2, 3,";
        if (joint->geom.col_stiffeners <= 0) t += " 4,";
        t += s.haunched ? " 20" : " 7";
        if (comp19) t += ", 19";
        return t;
    case JOINT_CONN_END_PLATE:
        if (!splice) {
            if (c1) t += " 1,";
            t += " 2, 3, 4,";
        }
        // Component 5 is always present on an end plate, so the pieces before it end in a comma
        // and those after it begin with one.
        t += " 5";
        if (!s.haunched) t += ", 7";
        t += ", 8, 10";
        if (Joint_Opt_Bolt_Shear(joint)) t += ", 11, 12";
        if (s.separation_layer) t += ", 15";
        if (comp19) t += ", 19";
        if (s.haunched) t += ", 20";
        return t;
    default: // flange cleats
        if (c1) t += " 1,";
        t += " 2, 3, 4, 6, 10";
        if (Joint_Opt_Bolt_Shear(joint)) t += ", 11, 12";
        return t;
    }
}

} // namespace

int Joint_Print_Chosen_Components(const Joint_Rec *joint, int side, FILE *stream, int detail)
{
    if (!joint || side < 0 || side > 1) return 1;
    const Joint_Geom_Rec &g = joint->geom;
    const Joint_Side_Rec &s = g.side[side];
    const bool splice = g.state == JOINT_BEAM_SPLICE;
    const bool typed = s.conn_type == JOINT_CONN_WELDED || s.conn_type == JOINT_CONN_END_PLATE ||
                       s.conn_type == JOINT_CONN_CLEATS;
    const char *P = doc_message_prefix;

    if (joint->component_choice == 1 && typed) {
        bool any = false;
        for (int n : kAllComponents) {
            if (!(joint->component_mask & Joint_Comp_Bit(n))) continue;
            // The separation layer alone makes no joint with a column.
            if (n == 15 && s.conn_type == JOINT_CONN_END_PLATE && !splice) continue;
            // Component 15 chosen alone on an end-plate side with a column never gets here, so
            // `any` stays false and the check fails.
            if (Joint_Comp_Applies(joint, side, n)) any = true;
        }
        if (!any) {
            // The error lines do not depend on `detail`; without a stream the result is still 1.
            if (stream) {
                Doc_Printf(stream, "%s╬HZur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n", P);
                Doc_Printf(stream, "%s╬HDie Berechnung kann nicht durchgeführt werden %s\n", P,
                           Doc_Get_Mark_Violet());
                Doc_Add_Space(0.3);
            }
            return 1;
        }
    }

    if (!stream || detail < 2) return 0;
    if (typed) {
        const char *head = nullptr;
        switch (s.conn_type) {
        case JOINT_CONN_WELDED:
            // Each heading needs exactly two %s, for the message prefix and one further string.
            head = splice ? "%s%sGeschweißter Trägerstoß:╬r  " : "%s%sGeschweißter Trägeranschluss:╬r  ";
            break;
        case JOINT_CONN_END_PLATE:
            head = splice ? "%s%sTrägerstoß mit Stirnblech:╬r  " : "%s%sStirnblechanschluss:╬r  ";
            break;
        default:
            head = "%s%sAnschluss mit Flanschwinkeln:╬r  ";
            break;
        }
        Doc_Printf(stream, head, P, "");
        if (joint->component_choice == 0) {
            Doc_Printf(stream, "╬tGrundkomponenten:%s\n", Full_List(joint, s, splice).c_str());
        } else if (joint->component_choice == 1) {
            std::string t;
            // Filters as the check above does, but without its exception for 15, which is
            // therefore listed beside other chosen components.
            for (int n : kAllComponents) {
                if (!(joint->component_mask & Joint_Comp_Bit(n)) || !Joint_Comp_Applies(joint, side, n))
                    continue;
                if (!t.empty()) t += ",";
                t += ' ';
                t += std::to_string(n);
            }
            Doc_Printf(stream, "╬tgewählte Grundkomponente(n): %s\n", t.c_str());
        } else {
            Doc_Printf(stream, "\n");
        }
    }
    Doc_Add_Space(0.3);
    return 0;
}
