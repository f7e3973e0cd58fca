<?php
// The shop blocks as HTML for the site: products in one of five layouts, the account, cart and
// currency blocks. Store data are escaped; a failure answers JSON, never half a block.

class VqRenderer
{
    public static function html($text)
    {
        return htmlspecialchars((string) $text, ENT_QUOTES, 'UTF-8');
    }

    private static function send($html)
    {
        header('Content-Type: text/html; charset=utf-8');
        header('Cache-Control: no-store');
        echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>" . $html
             . "</body></html>\n";
        exit;
    }

    private static function storeLink($query)
    {
        return VqStore::baseUrl() . '/index.php?' . $query;
    }

    // filter: list (ids), category, brand (an id) or tag (a name); pn from 1, ps 1 to 100.
    public static function products()
    {
        $filter = VqRequest::text('filter');
        $value = VqRequest::text('q');
        $layout = VqRequest::text('layout');
        if ($layout === '') {
            $layout = 'layout1';
        }
        if (!in_array($layout, VqInfo::LAYOUTS, true)) {
            VqReply::failure('Invalid parameter: layout', VqReply::BAD_PARAMETER);
        }
        $page = VqRequest::integer('pn', 1, 1000000);
        $size = VqRequest::integer('ps', 1, 100);
        $select = 'SELECT p.id_product, pl.name, pl.description_short, pl.link_rewrite, p.price,'
                  . ' (SELECT i.id_image FROM {image} i WHERE i.id_product = p.id_product'
                  . ' ORDER BY i.cover DESC, i.position LIMIT 1) AS id_image'
                  . ' FROM {product} p JOIN {product_lang} pl ON pl.id_product = p.id_product'
                  . ' AND pl.id_lang = ? WHERE p.active = 1';
        $types = 'i';
        $values = array(0);
        switch ($filter) {
        case 'list':
            $ids = VqRequest::idList($value);
            if ($ids === null) {
                VqReply::failure('The product list is empty.', VqReply::EMPTY_PRODUCT_LIST);
            }
            $select .= ' AND p.id_product IN (' . implode(',', array_fill(0, count($ids), '?')) . ')';
            $types .= str_repeat('i', count($ids));
            $values = array_merge($values, $ids);
            break;
        case 'category':
        case 'brand':
            if (!preg_match('/^[0-9]{1,9}$/', $value)) {
                VqReply::failure('Invalid parameter: q', VqReply::BAD_PARAMETER);
            }
            $select .= $filter === 'category'
                       ? ' AND p.id_product IN (SELECT cp.id_product FROM {category_product} cp WHERE cp.id_category = ?)'
                       : ' AND p.id_manufacturer = ?';
            $types .= 'i';
            $values[] = (int) $value;
            break;
        case 'tag':
            $select .= ' AND p.id_product IN (SELECT pt.id_product FROM {product_tag} pt'
                       . ' JOIN {tag} t ON t.id_tag = pt.id_tag WHERE t.name = ? AND t.id_lang = ?)';
            $types .= 'si';
            $values[] = $value;
            $values[] = 0;
            break;
        default:
            VqReply::failure('Invalid parameter: filter', VqReply::BAD_PARAMETER);
        }
        // The language is looked up once every parameter is known to be sound.
        $idLang = VqStore::languageId(VqRequest::language());
        $values[0] = $idLang;
        if ($filter === 'tag') {
            $values[count($values) - 1] = $idLang;
        }
        $select .= ' GROUP BY p.id_product, pl.name, pl.description_short, pl.link_rewrite, p.price'
                   . ' ORDER BY p.id_product LIMIT ? OFFSET ?';
        $types .= 'ii';
        $values[] = $size;
        $values[] = ($page - 1) * $size;
        self::send(self::productList($layout, VqStore::rows($select, $types, $values)));
    }

    private static function productList($layout, array $rows)
    {
        $number = substr($layout, -1);
        $listId = in_array($number, array('2', '3'), true) ? 'featured-products_block_center'
                                                            : 'product_list';
        $items = '';
        foreach ($rows as $row) {
            $id = (int) $row['id_product'];
            $link = self::html(self::storeLink('id_product=' . $id . '&controller=product'));
            $buy = self::html(self::storeLink('controller=cart&add=1&id_product=' . $id));
            $image = VqStore::imageUrl((int) $row['id_image']);
            $items .= '<li class="vqProduct">'
                      . ($image === '' ? '' : '<a href="' . $link . '" class="product_img_link"><img src="'
                                                 . self::html($image) . '" alt="' . self::html($row['name']) . '"></a>')
                      . '<h5><a href="' . $link . '" class="vqProductTitle">' . self::html($row['name']) . '</a></h5>'
                      . '<div class="vqProductDescription">' . self::html(strip_tags((string) $row['description_short'])) . '</div>'
                      . '<span class="vqProductPrice">' . self::html(number_format((float) $row['price'], 2)) . '</span>'
                      . '<a href="' . $link . '" class="vqSeeLink">&rsaquo;</a>'
                      . '<a href="' . $buy . '" class="vqBuyButton exclusive">+</a></li>';
        }
        return '<div id="vqProductLayout' . self::html($number) . '" class="vqProducts">'
               . '<ul id="' . $listId . '">' . $items . '</ul></div>';
    }

    public static function account()
    {
        self::send('<div id="vqAccount" class="vqBlock">'
                   . '<a class="vqLogin" href="' . self::html(self::storeLink('controller=my-account')) . '">'
                   . self::html(self::text('account')) . '</a>'
                   . '<a class="vqLogout" href="' . self::html(self::storeLink('mylogout=')) . '">'
                   . self::html(self::text('logout')) . '</a></div>');
    }

    public static function cart()
    {
        self::send('<div id="vqCart" class="vqBlock">'
                   . '<a class="vqCartLink" href="' . self::html(self::storeLink('controller=order')) . '">'
                   . self::html(self::text('cart')) . '</a></div>');
    }

    public static function currency()
    {
        $items = '';
        foreach (VqStore::rows('SELECT id_currency, name, sign FROM {currency} WHERE active = 1'
                               . ' AND deleted = 0 ORDER BY name') as $row) {
            $link = self::storeLink('SubmitCurrency=1&id_currency=' . (int) $row['id_currency']);
            $items .= '<li><a href="' . self::html($link) . '">' . self::html($row['sign'] . ' ' . $row['name'])
                      . '</a></li>';
        }
        self::send('<div id="vqCurrency" class="vqBlock"><ul>' . $items . '</ul></div>');
    }

    // The few words of the blocks, in the requested language when known.
    private static function text($key)
    {
        $texts = array(
            'en' => array('account' => 'My account', 'logout' => 'Log out', 'cart' => 'Cart'),
            'fr' => array('account' => 'Mon compte', 'logout' => 'Déconnexion', 'cart' => 'Panier'),
            'de' => array('account' => 'Mein Konto', 'logout' => 'Abmelden', 'cart' => 'Warenkorb'),
            'es' => array('account' => 'Mi cuenta', 'logout' => 'Cerrar sesión', 'cart' => 'Carrito'),
            'it' => array('account' => 'Il mio account', 'logout' => 'Esci', 'cart' => 'Carrello'),
        );
        $lang = VqRequest::language();
        return isset($texts[$lang]) ? $texts[$lang][$key] : $texts['en'][$key];
    }
}
